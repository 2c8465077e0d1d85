/*
 * Composes an upgrade's picture from a main icon, a smaller corner badge and a level caption. Each
 * setter stores its value and updates just its own child node, so they can be called in any order.
 */
#include "Minigames/VuzuZodIrev/IconUpgrade.h"

#include "Minigames/VuzuZodIrev/ArenaUi.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"
#include "engine/gui/LabelControl.h"
#include "engine/render/Sprite.h"

namespace qm::vuzuzodirev {

namespace {
using G = VuzuZodIrevGlobals;
constexpr double kBadgeShift = 30.0;
}  // namespace

IconUpgrade::IconUpgrade() : Node2D("IconUpgrade") {
    sprite_ = add_child(ArenaUi::sprite("Sprite", ArenaUi::kIconSheet, kSheetFrames, 1, 0));
    sprite_->set_scale({kIconScale, kIconScale});
    upgrade_sprite_ = add_child(ArenaUi::sprite("UpgradeSprite", ArenaUi::kIconSheet, kSheetFrames, 1, kStatBadge));
    upgrade_sprite_->set_scale({kIconScale * 0.6, kIconScale * 0.6});
    // Negative y points up, so the badge sits at the icon's upper right.
    upgrade_sprite_->set_position({kBadgeShift, -kBadgeShift});
    level_label_ = add_child(ArenaUi::label("LevelLabel", 28));
    level_label_->set_position({-60.0, 46.0});
    level_label_->set_size({120.0, 36.0});
    level_label_->set_align(HorizontalAlignment::Center);
    level_label_->set_font_color(ArenaUi::kYellow);
}

// Pushes the stored fields through their setters again, so the child nodes match them, defaults
// included, once the node is ready.
void IconUpgrade::_ready() {
    set_type(type_);
    set_is_upgrade(is_upgrade_);
    set_is_weapon(is_weapon_);
    set_level(level_);
}

int IconUpgrade::frame_of(int type) {
    switch (type) {
        case G::HP: return 1;
        case G::EXP: return 2;
        case G::PICKUP_AREA: return 3;
        case G::SPEED: return 4;
        case G::LUNAS_GUARDIAN: return 5;
        case G::STARFIRE: return 6;
        case G::ANGRY_CLOUD: return 7;
        case G::CRAZY_POT: return 8;
        case G::SPRINKLER_SPRAY: return 9;
        case G::MOAI_TAI: return 10;
        case G::POISON_SHROOM: return 11;
        case G::RANDOM_STUFF: return 12;
        default: return -1;
    }
}

// The caption is empty for level 0 and below, which hides it for offers without a level. The
// maximum is tested before the number is written, so levels past it also read "MAX".
std::string IconUpgrade::level_text(int level) {
    if (level <= 0) return "";
    if (level >= G::max_weapon_level) return "MAX";
    return "\u2605" + std::to_string(level);
}

void IconUpgrade::set_type(int type) {
    type_ = type;
    const int frame = frame_of(type);
    // A type without a frame is stored, but the sprite keeps the picture it had.
    if (frame >= 0) sprite_->set_frame(frame);
}

void IconUpgrade::set_is_upgrade(bool on) {
    is_upgrade_ = on;
    upgrade_sprite_->set_visible(on);
}

void IconUpgrade::set_is_weapon(bool on) {
    is_weapon_ = on;
    // The frame is chosen even while the badge is hidden, so it is right when set_is_upgrade shows
    // it later.
    upgrade_sprite_->set_frame(on ? kWeaponBadge : kStatBadge);
}

void IconUpgrade::set_level(int level) {
    level_ = level;
    level_label_->set_text(level_text(level));
}

}  // namespace qm::vuzuzodirev
