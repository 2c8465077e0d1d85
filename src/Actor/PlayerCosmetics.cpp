/*
 * Keeps the hat on the player's head. Body frames move an anchor node to the place and direction
 * keyed for them, and _process polls that anchor and copies it to the hat sprite, writing only
 * what changed. The direction flag picks the frame of the hat sheet. While the parent player
 * sleeps, a fixed pose is used in place of the anchor, which keeps its keyed values for waking.
 */
#include "Actor/PlayerCosmetics.h"

#include "Actor/HatPosition.h"
#include "Actor/Player.h"
#include "Data/CosmeticsDb.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/render/Sprite.h"

namespace qm {

namespace {

// The hat sheet's frame for a direction flag; other values keep the frame.
int frame_for(int direction, int current) {
    switch (direction) {
        case HatPosition::dir_bottom: return 0;
        case HatPosition::dir_left: return 1;
        case HatPosition::dir_top: return 2;
        case HatPosition::dir_right: return 3;
        default: return current;
    }
}

}  // namespace

PlayerCosmetics::PlayerCosmetics() : Node2D("Cosmetics") {
    hat_position_ = add_child(std::make_unique<HatPosition>());
    hat_position_->set_position(kStandingHat);
    hat_sprite_ = add_child(std::make_unique<Sprite>("HatSprite"));
    hat_sprite_->set_centered(false);
    hat_sprite_->set_offset(-kHatAnchor);
    hat_sprite_->set_hframes(kHatFrames);
    hat_sprite_->set_z_index(kHatDrawOrder);
    hat_sprite_->set_position(kStandingHat);
    hat_sprite_->hide();
    // What the sprite shows now. _process writes to the sprite only when a value differs from
    // these, so they must match what was set above.
    shown_position_ = kStandingHat;
    shown_direction_ = HatPosition::dir_bottom;
}

// The body descriptor's "hat" list: per body frame [x, y, direction], null where no clip uses it.
const std::vector<PlayerCosmetics::Key>& PlayerCosmetics::keys() {
    // Read and parsed once, on the first call, then kept for the rest of the run. A missing file,
    // bad JSON or no "hat" array leaves the table empty, and key_body_frame then does nothing.
    static const std::vector<Key> table = [] {
        std::vector<Key> out;
        const std::optional<std::string> text = FileAccess::read(Paths::resolve_data(kDescriptor));
        const std::optional<Value> json = text ? Json::parse(*text) : std::nullopt;
        if (!json || !json->is_object() || !json->contains("hat") || !(*json)["hat"].is_array()) return out;
        for (const Value& entry : (*json)["hat"]) {
            Key key;
            if (entry.is_array() && entry.size() == 3 && entry[0].is_number() && entry[1].is_number() &&
                entry[2].is_number()) {
                key = {{entry[0].get<double>(), entry[1].get<double>()}, static_cast<int>(entry[2].get<double>()), true};
            }
            // Pushed even when the entry is null or malformed, with used left false, so that the
            // list index stays equal to the body frame number.
            out.push_back(key);
        }
        return out;
    }();
    return table;
}

void PlayerCosmetics::key_body_frame(int frame) {
    const std::vector<Key>& table = keys();
    // A frame without a key leaves the anchor where the last keyed frame put it.
    if (frame < 0 || static_cast<size_t>(frame) >= table.size() || !table[static_cast<size_t>(frame)].used) return;
    const Key& key = table[static_cast<size_t>(frame)];
    hat_position_->set_position(key.position);
    hat_position_->direction = key.direction;
}

void PlayerCosmetics::update_hat(const std::string& item_id) {
    if (item_id.empty()) {
        hat_id.clear();
        hat_sprite_->hide();
        return;
    }
    hat_id = item_id;
    hat_sprite_->set_texture(CosmeticsDb::get_hat_texture(item_id));
    hat_sprite_->show();
}

bool PlayerCosmetics::sleeping() const {
    const auto* player = dynamic_cast<const Player*>(get_parent());
    // Under a parent that is no Player it counts as awake.
    return player && player->sleeping;
}

void PlayerCosmetics::_process(double /*delta*/) {
    Vector2 position = hat_position_->get_position();
    int direction = hat_position_->direction;
    if (sleeping()) {
        position = kSleepingHat;
        direction = HatPosition::dir_left;
    }
    if (position != shown_position_) {
        shown_position_ = position;
        hat_sprite_->set_position(position);
    }
    if (direction != shown_direction_) {
        shown_direction_ = direction;
        hat_sprite_->set_frame(frame_for(direction, hat_sprite_->get_frame()));
    }
}

}  // namespace qm
