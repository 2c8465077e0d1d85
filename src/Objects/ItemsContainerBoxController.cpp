/*
 * Opens the gift box and hands out what it holds. `open` only starts a clip, and the clip's method
 * keys do the rest: `drop_items` at the burst and `destruct` at the end. The contents are read
 * from the root's metadata at the burst and parsed into letters for the Storyline and items for
 * the ground. The wrapping is read separately, by `update_look`.
 */
#include "Objects/ItemsContainerBoxController.h"

#include <charconv>

#include "Level/Storyline.h"
#include "Objects/ItemsContainerBox.h"
#include "Objects/ProductionScene.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

constexpr Vector2 kSwell{1.25, 1.25};
constexpr Vector2 kSquash{1.2, 0.8};
constexpr Color kShown{1.0, 1.0, 1.0, 1.0};
constexpr Color kGone{1.0, 1.0, 1.0, 0.0};

}  // namespace

ItemsContainerBoxController::ItemsContainerBoxController(Sprite& sprite) : Node(kNodeName), sprite_(sprite) {
    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    confetti_ = add_child(std::make_unique<CPUParticles2D>("Confetti"));
    confetti_->set_texture(TextureCache::instance().get(kConfettiTexture));
    // Emission stays off until `open` starts it. With y pointing down, the direction (0, -1)
    // throws the pieces up and the positive gravity brings them back.
    confetti_->set_emitting(false);
    confetti_->set_one_shot(true);
    confetti_->set_amount(kConfettiAmount);
    confetti_->set_explosiveness(1.0);
    confetti_->set_lifetime(kConfettiSeconds);
    confetti_->set_direction({0.0, -1.0});
    confetti_->set_spread(kConfettiSpreadDegrees);
    confetti_->set_initial_velocity(kConfettiSpeed);
    confetti_->set_gravity({0.0, kConfettiGravity});
    confetti_->set_z_index(1);
    // Needs `animation_` to exist, so it follows the creation of the player.
    build_animation();
}

void ItemsContainerBoxController::build_animation() {
    // The box squashes, swells and bursts: its contents fly out at the burst.
    Animation& clip = animation_->add_animation("open", kOpenSeconds);
    const int scale = clip.add_value_track(CanvasProperties::scale(&sprite_));
    clip.add_key(scale, 0.0, Vector2{1.0, 1.0});
    clip.add_key(scale, kDropAt * 0.5, kSquash);
    clip.add_key(scale, kDropAt, kSwell);
    const int fade = clip.add_value_track(CanvasProperties::modulate(&sprite_));
    clip.add_key(fade, 0.0, kShown);
    // Repeating the opaque key holds the box fully visible until the burst. Without it the fade
    // would begin at time 0.
    clip.add_key(fade, kDropAt, kShown);
    clip.add_key(fade, kOpenSeconds, kGone);
    const int calls = clip.add_method_track(this);
    clip.add_method_key(calls, kDropAt, "drop_items", [this] { drop_items(); });
    clip.add_method_key(calls, kOpenSeconds, "destruct", [this] { destruct(); });
}

ItemsContainerBox* ItemsContainerBoxController::box() const { return dynamic_cast<ItemsContainerBox*>(get_parent()); }

void ItemsContainerBoxController::_ready() {
    ItemsContainerBox* root = box();
    if (!root) return;
    update_look();
    root->interact.connect(this, [this] { open(); });
    // Read a second time on `loaded`, so that a wrapping set in the metadata after `_ready` still
    // shows.
    root->loaded.connect(this, [this] { update_look(); });
}

void ItemsContainerBoxController::update_look() {
    const ItemsContainerBox* root = box();
    if (!root) return;
    const Value look = root->get_meta(ItemsContainerBox::kLookMeta);
    // A missing or unknown wrapping leaves the plain frame.
    int frame = ItemsContainerBox::kPlainFrame;
    if (look == kPinkLook) frame = ItemsContainerBox::kPinkFrame;
    if (look == kBlueLook) frame = ItemsContainerBox::kBlueFrame;
    sprite_.set_frame(frame);
}

// Splits each text at its first colon: "egg:3" gives the id "egg" with count 3, while "egg:0" and
// "egg:x" give count 1. A text without a colon is all id and keeps the default count. After the
// message prefix the whole rest is the letter's id, further colons included.
std::vector<ItemsContainerBoxController::Reward> ItemsContainerBoxController::parse_rewards(
    const std::vector<std::string>& rewards) {
    std::vector<Reward> out;
    for (const std::string& text : rewards) {
        const size_t colon = text.find(':');
        Reward reward;
        reward.id = text.substr(0, colon);
        const std::string rest = colon == std::string::npos ? std::string() : text.substr(colon + 1);
        if (reward.id == kMessagePrefix) {
            reward.message = true;
            reward.id = rest;
        } else if (!rest.empty()) {
            int count = 0;
            // `from_chars` stops at the first character that does not fit and reports no error, so
            // "3x" yields 3 with `end` short of the text's end. That is why both results are
            // tested; a number too big for an int comes back as an error.
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
            // A count that is not a whole number from 1 to the most reads as one.
            const bool whole = error == std::errc() && end == rest.data() + rest.size();
            reward.count = whole && count >= 1 && count <= kMaxCount ? count : 1;
        }
        // Texts such as "" or ":5" have no id and are left out.
        if (!reward.id.empty()) out.push_back(std::move(reward));
    }
    return out;
}

void ItemsContainerBoxController::open() {
    ItemsContainerBox* root = box();
    if (!root || opened_) return;
    // Set before the clip starts and not cleared again, so further presses during the opening
    // cannot replay it and drop the contents twice.
    opened_ = true;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->pop_remove();
    animation_->play("open");
    // Any wrapping entry in the metadata brings confetti, even one that `update_look` does not
    // know; a crate without the entry opens with none.
    if (root->has_meta(ItemsContainerBox::kLookMeta)) {
        confetti_->set_global_position(root->get_global_position());
        confetti_->restart();
        confetti_->set_emitting(true);
    }
}

void ItemsContainerBoxController::drop_items() {
    ItemsContainerBox* root = box();
    // Read as the box opens: the day clock may have added gifts since it was placed.
    if (!root || !root->has_meta(ItemsContainerBox::kItemsMeta)) return;
    std::vector<std::string> texts;
    const Value items = root->get_meta(ItemsContainerBox::kItemsMeta);
    if (items.is_array()) {
        for (const Value& item : items) {
            // Entries that are not text are passed over, and the others still count.
            if (item.is_string()) texts.push_back(item.get<std::string>());
        }
    }
    Storyline* story = singleton<Storyline>();
    bool letters = false;
    for (const Reward& reward : parse_rewards(texts)) {
        if (reward.message) {
            if (story) story->append_message(reward.id);
            letters = true;
        } else {
            // The spread position is asked for once per reward, and a reward's whole count goes
            // into one drop.
            production_scene::drop(reward.id,
                                   production_scene::spread_around(root->get_global_position(), production_scene::kGiftSpread),
                                   reward.count);
        }
    }
    // Checked once after the loop, so that all letters from the box are already added.
    if (letters && story) story->check_for_new_message();
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->drop();
}

void ItemsContainerBoxController::destruct() {
    // Frees the root directly instead of calling its own `destruct`, which tests `destructable`
    // and would run a second animation after this clip's fade. The deletion is deferred, which
    // matters because the call comes from an animation player that sits under that same root.
    if (ItemsContainerBox* root = box()) root->queue_free();
}

}  // namespace qm
