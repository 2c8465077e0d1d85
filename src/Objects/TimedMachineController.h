#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Objects/SelectModePick.h"
#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer2D;
class GenericObject;
class Node2D;
class Sprite;
class Timer;

// A machine that takes one item of the backpack (select mode), works on it for as long as its
// timer runs, humming and steaming, and drops its product beside itself: the cheese press,
// the juice maker and the cactus fruit maker. Its work starts over after a reload.
class TimedMachineController : public Node {
public:
    struct Kind {
        std::string name;         // the root's name: "CheesePress"
        std::string item_id;      // the construction it is built from
        std::string group;
        // The metadata of the item worked on ("making_id"), or "" when the machine only
        // keeps whether it works ("working") and takes one fixed item.
        std::string work_key;
        std::string working_key;
        std::string fixed_input;  // the only item taken, when there is one
        std::string timer;        // "MakingTimer"
        double seconds;
        std::string animation;    // "making"
        // The product of an item, "" when the machine refuses it.
        std::function<std::string(const std::string& id)> produce;
    };

    static constexpr const char* kProduceId = "produce_id";
    static constexpr const char* kReset = "RESET";
    static constexpr double kWorkLoopSeconds = 0.8;
    static constexpr double kResetSeconds = 0.05;
    // The steam rises this far above the top of the machine's picture.
    static constexpr double kSteamAbove = 12.0;
    static constexpr Vector2 kDropAt{0.0, 10.0};

    explicit TimedMachineController(Kind kind);

    void _ready() override;

    bool is_busy() const;
    // The item worked on ("" when idle or when only "working" is kept) and its product.
    std::string work_id;
    std::string produce_id;
    bool working = false;

    const Kind& kind() const { return kind_; }
    Timer* get_timer() const { return timer_; }
    AnimationPlayer* get_animation() const { return animation_; }
    Sprite* get_steam() const { return steam_; }
    const SelectModePick& get_pick() const { return pick_; }

protected:
    // Registers the scene of a kind under "src/Objects/<name>".
    static void register_kind(const Kind& kind, std::function<std::unique_ptr<TimedMachineController>()> make);

private:
    GenericObject* root() const;
    void build_animations();
    void restore();
    void write_meta();
    void on_interact();
    void on_pick(const Value& item);
    void start_work();
    void on_timer();

    Kind kind_;
    SelectModePick pick_{*this};
    Timer* timer_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Sprite* steam_ = nullptr;
    Node2D* drop_point_ = nullptr;
    AudioStreamPlayer2D* hum_ = nullptr;
    AudioStreamPlayer2D* drop_sound_ = nullptr;
};

}  // namespace qm
