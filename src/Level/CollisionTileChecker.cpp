/*
 * Builds four side rays and four diagonal rays once, then casts a group of four whenever a caller
 * asks. Both queries go through any_hit, which also colours the debug lines when the project
 * setting read in _ready is on.
 */
#include "Level/CollisionTileChecker.h"

#include "engine/core/ProjectSettings.h"
#include "engine/physics/RayCast.h"
#include "engine/render/Line2D.h"

namespace qm {

namespace {
constexpr double kDebugLineWidth = 1.0;
const Color kHitTint{1.0, 0.0, 0.0};
const Color kMissTint{1.0, 1.0, 1.0};
}  // namespace

CollisionTileChecker::CollisionTileChecker(std::string name) : Node2D(std::move(name)) {
    auto make = [this](const char* ray_name, const Vector2& to) {
        Probe probe;
        probe.ray = add_child(std::make_unique<RayCast>(ray_name));
        probe.ray->set_cast_to(to);
        probe.ray->set_collision_mask(kMask);
        // Disabled rays are not cast on every physics frame; any_hit forces the update itself.
        probe.ray->set_enabled(false);
        probe.line = probe.ray->add_child(std::make_unique<Line2D>("DebugLine"));
        probe.line->set_points({Vector2{}, to});
        probe.line->set_width(kDebugLineWidth);
        probe.line->hide();
        return probe;
    };
    const double s = kSideLength;
    const double d = kDiagonalLength;
    sides_ = {make("Up", {0, -s}), make("Right", {s, 0}), make("Down", {0, s}), make("Left", {-s, 0})};
    // Each diagonal goes 10 along both axes, so it reaches about 14.1 from the centre, against 12
    // for a side.
    diagonals_ = {make("UpRight", {d, -d}), make("UpLeft", {-d, -d}), make("DownRight", {d, d}),
                  make("DownLeft", {-d, d})};
}

void CollisionTileChecker::_ready() {
    debug_ = ProjectSettings::get_bool("custom/debug/collision_tile_checker");
    for (auto* probes : {&sides_, &diagonals_}) {
        for (Probe& probe : *probes) probe.line->set_visible(debug_);
    }
}

bool CollisionTileChecker::any_hit(const std::array<Probe, 4>& probes) {
    bool hit = false;
    for (const Probe& probe : probes) {
        // Without the forced update the ray would report an old result, for instance after this
        // node has been moved to another cell.
        probe.ray->force_raycast_update();
        const bool this_hit = probe.ray->is_colliding();
        if (debug_) probe.line->set_modulate(this_hit ? kHitTint : kMissTint);
        // The loop does not stop at the first hit, so all four debug lines get a fresh tint.
        hit = hit || this_hit;
    }
    return hit;
}

bool CollisionTileChecker::is_colliding() { return any_hit(sides_); }

bool CollisionTileChecker::is_diag_colliding() { return any_hit(diagonals_); }

}  // namespace qm
