/*
 * Makes short bursts of dust and clears them away. emit_dust takes a burst from make_foot_dust,
 * hangs it on the actor and starts it, and a one-shot timer under the emitter frees it later.
 * Burst and timer have different parents, so either may go first; a weak reference is the only
 * link from the timer to the burst.
 */
#include "Effects/DustEmitter.h"

#include "engine/core/MathUtils.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/core/WeakRef.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

// One puff of the dust sheet (its second frame, the full puff) as a particle's picture.
std::shared_ptr<Texture> puff_picture() {
    // The weak pointer shares one picture among its current users without keeping it alive; once
    // the last owner is gone, the next call cuts it from the sheet again.
    static std::weak_ptr<Texture> made;
    if (std::shared_ptr<Texture> kept = made.lock()) return kept;
    const std::shared_ptr<Texture> sheet = TextureCache::instance().get(DustEmitter::kDustSheet);
    if (!sheet) return nullptr;
    const int size = DustEmitter::kDustFrameSize;
    std::shared_ptr<Texture> puff = Texture::create(size, size);
    if (!puff) return nullptr;
    for (int y = 0; y < size; ++y) {
        // Adding one frame width to x selects the second frame: columns 8 to 15 of the sheet
        // become columns 0 to 7 of the puff.
        for (int x = 0; x < size; ++x) puff->set_pixel(x, y, sheet->get_pixel(size + x, y));
    }
    made = puff;
    return puff;
}

}  // namespace

DustEmitter::DustEmitter() : Node(kName) {}

void DustEmitter::register_scene() {
    SceneRegistry::add(kFootDustScene, [] { return std::unique_ptr<Node>(make_foot_dust().release()); });
}

std::unique_ptr<CPUParticles2D> DustEmitter::make_foot_dust() {
    auto dust = std::make_unique<CPUParticles2D>(kFootDustScene);
    dust->set_one_shot(true);
    // Emission stays off here so that emit_dust can place and turn the burst before it starts.
    dust->set_emitting(false);
    dust->set_amount(kPuffs);
    dust->set_lifetime(kPuffSeconds);
    dust->set_explosiveness(0.8);
    dust->set_direction({0.0, -1.0});
    dust->set_spread(60.0);
    dust->set_initial_velocity(14.0);
    dust->set_initial_velocity_random(0.5);
    dust->set_gravity({0.0, 0.0});
    dust->set_damping(20.0);
    dust->set_scale_amount(1.0);
    dust->set_scale_amount_random(0.4);
    // The puff grows and thins away.
    dust->set_scale_curve(Curve{{0.0, 0.6}, {1.0, 1.2}});
    dust->set_color_ramp(Gradient{{0.0, Color(1, 1, 1, 0.9)}, {1.0, Color(1, 1, 1, 0.0)}});
    dust->set_texture(puff_picture());
    return dust;
}

// Returns null for a null actor. Otherwise the actor owns the burst, and the pointer must not be
// kept: it goes stale when the timer ends, or sooner if the actor is freed.
CPUParticles2D* DustEmitter::emit_dust(Node2D* actor, const Vector2& dir) {
    if (!actor) return nullptr;
    CPUParticles2D* dust = actor->add_child(make_foot_dust());
    actor->move_child(dust, 0);
    dust->set_position({kDustOffsetX, kDustOffsetY});
    dust->set_rotation(dir.x > 0.0 ? math::deg_to_rad(kRightTurnDegrees) : 0.0);
    dust->set_emitting(true);
    // The timer is the emitter's, so it ends (and goes) even when the actor is freed first.
    Timer* timer = add_child(std::make_unique<Timer>("DustTimer", kDustDuration, true));
    WeakRef<CPUParticles2D> burst(dust);
    timer->timeout.connect(this, [timer, burst] {
        // The reference gives null if the burst already went with its actor. The timer frees
        // itself in both cases, so spent timers don't pile up under the emitter.
        if (CPUParticles2D* alive = burst.get()) alive->queue_free();
        timer->queue_free();
    });
    timer->start();
    return dust;
}

}  // namespace qm
