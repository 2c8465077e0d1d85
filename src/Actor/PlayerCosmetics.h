#pragma once
#include <string>
#include <vector>

#include "engine/core/Node2D.h"

namespace qm {

class HatPosition;
class Sprite;

// What the player wears: the hat, whose picture follows the anchor the body's frames key
// (its place and the way it faces), and lies beside the head while the player sleeps.
class PlayerCosmetics : public Node2D {
public:
    static constexpr const char* kDescriptor = "assets/player/body.json";
    static constexpr int kHatFrames = 4;
    static constexpr Vector2 kHatAnchor{8.0, 13.0};
    // A standing player's hat, before any frame keys it, and a sleeping one's.
    static constexpr Vector2 kStandingHat{0.0, -19.0};
    static constexpr Vector2 kSleepingHat{0.0, -12.0};
    static constexpr int kHatDrawOrder = 2;

    PlayerCosmetics();

    std::string hat_id;

    void _process(double delta) override;

    // Wears the hat of that item id; an empty id takes it off.
    void update_hat(const std::string& item_id);
    // Puts the anchor where the body's frame keys it.
    void key_body_frame(int frame);

    Sprite* get_hat_sprite() const { return hat_sprite_; }
    HatPosition* get_hat_position() const { return hat_position_; }

private:
    struct Key {
        Vector2 position;
        int direction = 0;
        bool used = false;
    };
    static const std::vector<Key>& keys();
    bool sleeping() const;

    Sprite* hat_sprite_ = nullptr;
    HatPosition* hat_position_ = nullptr;
    Vector2 shown_position_{};
    int shown_direction_ = 0;
};

}  // namespace qm
