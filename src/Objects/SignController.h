#pragma once
#include <string>

#include "engine/core/Node.h"

namespace qm {

class Sprite;

// The controller of the wooden and the metal sign ("WoodenSignController", "MetalSignController"):
// turning a sign by hand shows its next face (blank, eight arrows, A to Z, a heart, a star, a
// fish), kept in the root's metadata "sign_rotation".
class SignController : public Node {
public:
    static constexpr const char* kWoodenScene = "src/Objects/WoodenSign";
    static constexpr const char* kMetalScene = "src/Objects/MetalSign";
    static constexpr const char* kSheet = "assets/objects/signs.png";
    static constexpr const char* kRotationMeta = "sign_rotation";
    static constexpr int max_frames = 38;
    // Sheet rows: the wooden sign's faces, then the metal sign's.
    static constexpr int kWoodenRow = 0;
    static constexpr int kMetalRow = 1;
    static constexpr int kSheetRows = 2;
    // The board stands on its post above the cell's centre, where the preview showed it.
    static constexpr double kSpriteOffsetY = -7.0;

    SignController(std::string name, int row);

    static void register_scenes();

    void _ready() override;
    void _on_rotate_object();

    int current_frame = 0;
    Sprite* get_sprite() const { return sprite_; }

private:
    void show();

    int row_;
    Sprite* sprite_ = nullptr;
};

}  // namespace qm
