/*
 * Sets up a fence map with its own splinter particles and axe sound, both idle until a swing hits
 * a fence. A hit charges stamina, plays the sound, empties the cell and fires the particles there.
 */
#include "Level/FencesTileMap.h"

#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/render/CPUParticles2D.h"

namespace qm {

FencesTileMap::FencesTileMap(std::string name) : TileMap(std::move(name)) {
    add_to_group(kGroup);
    set_cell_y_sort(true);
    crush_ = add_child(std::make_unique<CPUParticles2D>("WoodCrushParticles"));
    crush_->set_one_shot(true);
    crush_->set_emitting(false);
    crush_->set_amount(kCrushAmount);
    crush_->set_lifetime(kCrushLifetime);
    crush_->set_explosiveness(1.0);
    crush_->set_spread(180.0);
    crush_->set_initial_velocity(40.0);
    crush_->set_gravity({0.0, 98.0});
    cut_sound_ = add_child(std::make_unique<AudioStreamPlayer>("AxeHitFenceSound"));
    cut_sound_->set_bus("SFX");
}

void FencesTileMap::_ready() {
    if (!cut_sound_->get_stream()) cut_sound_->set_stream(AudioStreamCache::load(kCutSound));
}

void FencesTileMap::_on_Player_swing_axe(const Vector2& pos) {
    const Vector2i cell = Vector2i::truncated(pos);
    // A swing at any other cell ends here, without stamina cost or sound.
    if (get_cell(cell) != kFence) return;
    if (GameUtils* utils = singleton<GameUtils>()) utils->stamina_action.emit(GameUtils::AXE_STAMINA_COST);
    cut_sound_->play();
    set_cell(cell, INVALID_CELL);
    // The neighbours' borders are redone after the cell is emptied, so they no longer join to it.
    update_bitmask_area(cell);
    crush_->set_color(kCrushColor);
    // `pos` counts in cells, so the cell is scaled to pixels and moved to its centre.
    crush_->set_position(Vector2(cell.x, cell.y) * GameUtils::TILE_SIZE + GameUtils::HALF_TILE);
    crush_->restart();
    crush_->set_emitting(true);
}

}  // namespace qm
