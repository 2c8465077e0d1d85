#pragma once
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Value.h"

namespace qm {

class AnimationPlayer;
class CPUParticles2D;
class ItemsContainerBox;
class Sprite;

// Opens the gift box when the player interacts with it: its "open" clip drops every
// "<item id>[:<count>]" as one pickup around the box, queues every "msg:<name>" letter, plays
// the drop cue and frees the box. A wrapped box bursts into confetti.
class ItemsContainerBoxController : public Node {
public:
    static constexpr const char* kNodeName = "ItemsContainerBoxController";
    static constexpr const char* kMessagePrefix = "msg";
    static constexpr const char* kPinkLook = "pink";
    static constexpr const char* kBlueLook = "blue";
    static constexpr const char* kConfettiTexture = "assets/effects/confetti.png";
    // The most of one item a reward string may drop; anything else reads as one.
    static constexpr int kMaxCount = 9999;
    static constexpr double kOpenSeconds = 0.6;
    static constexpr double kDropAt = 0.35;
    // The confetti burst: bits thrown upwards in a wide fan, falling back.
    static constexpr int kConfettiAmount = 24;
    static constexpr double kConfettiSeconds = 0.9;
    static constexpr double kConfettiSpreadDegrees = 80.0;
    static constexpr double kConfettiSpeed = 70.0;
    static constexpr double kConfettiGravity = 140.0;

    explicit ItemsContainerBoxController(Sprite& sprite);

    void _ready() override;
    // Shows the wrapping the metadata names.
    void update_look();
    void open();
    // Called by the "open" clip: the contents out, then the box gone.
    void drop_items();
    void destruct();

    // One reward string read: an item and its count, or a letter's name.
    struct Reward {
        bool message = false;
        std::string id;
        int count = 1;
    };
    // Strings without an id (nothing before or after the ":") are not rewards.
    static std::vector<Reward> parse_rewards(const std::vector<std::string>& rewards);

    bool is_opened() const { return opened_; }
    AnimationPlayer* get_animation() const { return animation_; }
    CPUParticles2D* get_confetti() const { return confetti_; }

private:
    ItemsContainerBox* box() const;
    void build_animation();

    Sprite& sprite_;
    AnimationPlayer* animation_ = nullptr;
    CPUParticles2D* confetti_ = nullptr;
    bool opened_ = false;
};

}  // namespace qm
