/*
 * Tracks which fish is at the bait and answers what a pull finds. Entering and leaving areas set
 * one current fish, held through a weak reference, and its struggle is passed on as this area's
 * own signals. A pull then reads that fish and the despawn timer, and emits one of the three pull
 * signals.
 */
#include "Actor/PlayerFishingBaitArea.h"

#include "Actor/Fish.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"

namespace qm {

namespace {
Fish* fish_of(Area* area) { return area ? dynamic_cast<Fish*>(area->get_parent()) : nullptr; }
}  // namespace

PlayerFishingBaitArea::PlayerFishingBaitArea() : Area("BaitArea") {
    add_to_group(kGroup);
    set_collision_layer(0);
    set_collision_mask(1u << Fish::kVisionLayerBit);
    set_monitoring(false);
    add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(kRadius)));
    fish_despawned_timer_ = add_child(std::make_unique<Timer>("FishDespawnedTimer", kFishDespawnedSeconds, true));
}

void PlayerFishingBaitArea::_ready() {
    area_entered.connect(this, [this](Area* area) { _on_area_entered(area); });
    area_exited.connect(this, [this](Area* area) { _on_area_exited(area); });
}

void PlayerFishingBaitArea::set_in_water(bool on) {
    in_water_ = on;
    set_collision_layer(on ? 1u << kLayerBit : 0u);
    set_monitoring(on);
}

void PlayerFishingBaitArea::_on_area_entered(Area* area) {
    Fish* fish = fish_of(area);
    // First come, first served: a second fish is ignored while the current one still exists.
    if (!fish || current_area_.get()) return;
    current_area_ = WeakRef<Area>(area);
    // The connection outlives the visit, so a returning fish must not be connected twice, or one
    // struggle would be emitted twice.
    if (!fish->struggle.is_connected_to(this)) fish->struggle.connect(this, [this] { fish_start_struggle.emit(); });
}

void PlayerFishingBaitArea::_on_area_exited(Area* area) {
    if (!fish_of(area)) return;
    fish_despawned_timer_->start();
    // Only the current fish's going ends its struggle: another fish that came for the same
    // bait and left takes nothing from the one on the line.
    if (area != current_area_.get()) return;
    current_area_ = WeakRef<Area>();
    fish_end_struggle.emit();
}

void PlayerFishingBaitArea::pull_fish() {
    Fish* fish = fish_of(current_area_.get());
    if (!fish) {
        // With no fish, a running timer means one left within the last second: early, not empty.
        if (fish_despawned_timer_->is_stopped()) {
            pulled_empty.emit();
        } else {
            pulled_early.emit();
        }
        return;
    }
    if (fish->active && fish->is_pulling()) {
        fish->pulled(kPulledSeconds);
        pulled_fish.emit(fish->fish_id);
        return;
    }
    pulled_early.emit();
}

}  // namespace qm
