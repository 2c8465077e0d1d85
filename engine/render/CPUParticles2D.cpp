/*
 * Simulates a fixed pool of particle slots, where the index of a slot also decides when in the
 * emission cycle it starts. advance() scales the time, adds the preprocessing once and cuts the
 * total into short steps; step() moves the live particles, then starts those whose moment falls
 * inside the step. cycle_time_ is the position in the cycle, shared by all slots. _draw builds a
 * single mesh from whatever is alive, so it depends on the state the last advance() left.
 */
#include "engine/render/CPUParticles2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtils.h"
#include "engine/render/Canvas.h"

namespace qm {

namespace {
// Longest simulation step: long frames and preprocessing run in steps of at most this.
constexpr double kMaxStep = 1.0 / 30.0;
}  // namespace

CPUParticles2D::CPUParticles2D(std::string name) : Node2D(std::move(name)), particles_(kDefaultAmount) {
    rng_.seed(std::random_device{}());
}

void CPUParticles2D::set_emitting(bool on) {
    // A one-shot run left its cycle part-way, so the clock and the per-slot marks are reset here.
    // Particles still alive from the earlier run are kept.
    if (on && !emitting_ && one_shot_) {
        cycle_time_ = 0.0;
        one_shot_done_ = false;
        for (Particle& p : particles_) p.started_this_cycle = false;
    }
    if (on && !emitting_) preprocessed_ = false;
    emitting_ = on;
}

void CPUParticles2D::restart() {
    for (Particle& p : particles_) p = Particle{};
    cycle_time_ = 0.0;
    one_shot_done_ = false;
    preprocessed_ = false;
}

void CPUParticles2D::set_amount(int amount) {
    // Growing adds dead slots that wait for their start time; shrinking drops the slots at the
    // end, alive or not. Start times depend on the pool size, so the schedule shifts at once.
    particles_.resize(static_cast<size_t>(std::max(1, amount)));
}

void CPUParticles2D::set_lifetime(double seconds) { lifetime_ = std::max(0.001, seconds); }
void CPUParticles2D::set_explosiveness(double e) { explosiveness_ = math::clamp(e, 0.0, 1.0); }
void CPUParticles2D::set_lifetime_randomness(double r) { lifetime_randomness_ = math::clamp(r, 0.0, 1.0); }
void CPUParticles2D::set_initial_velocity_random(double r) { velocity_random_ = math::clamp(r, 0.0, 1.0); }
void CPUParticles2D::set_scale_amount_random(double r) { scale_random_ = math::clamp(r, 0.0, 1.0); }

double CPUParticles2D::random01() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }

double CPUParticles2D::start_time(size_t index) const {
    // With a lifetime of 1, 8 slots and no explosiveness, slot 2 starts at 0.25. Explosiveness 1
    // makes every start time 0.
    return lifetime_ * (1.0 - explosiveness_) * static_cast<double>(index) / static_cast<double>(particles_.size());
}

void CPUParticles2D::start_particle(Particle& p) {
    Vector2 local{};
    if (shape_ == EmissionShape::Rect) {
        local = {(random01() * 2.0 - 1.0) * extents_.x, (random01() * 2.0 - 1.0) * extents_.y};
    }
    // The random factor runs from -1 to 1, so a spread of 45 means up to 45 degrees to either
    // side.
    const double spread = math::deg_to_rad(spread_) * (random01() * 2.0 - 1.0);
    const Vector2 dir = (direction_.length_squared() > 0 ? direction_.normalized() : Vector2{1.0, 0.0}).rotated(spread);
    const double speed = velocity_ * (1.0 - velocity_random_ * random01());
    p.position = local;
    p.velocity = dir * speed;
    if (!local_coords_) {
        const Transform2D g = get_global_transform();
        p.position = g.xform(local);
        // Only the basis applies to a velocity; the node's position must not be added to it.
        p.velocity = g.basis_xform(p.velocity);
    }
    p.age = 0.0;
    p.life = lifetime_ * (1.0 - lifetime_randomness_ * random01());
    p.scale = scale_amount_ * (1.0 - scale_random_ * random01());
    p.alive = true;
    p.started_this_cycle = true;
}

void CPUParticles2D::_process(double delta) { advance(delta); }

void CPUParticles2D::advance(double delta) {
    delta *= speed_scale_;
    if (delta <= 0.0) return;
    if (emitting_ && !preprocessed_) {
        preprocessed_ = true;
        // Added after the speed scale, so preprocessing is given in simulated seconds.
        delta += std::max(0.0, preprocess_);
    }
    // one_shot_done_ stays set after the run, so the signal needs the change from some live
    // particles to none; otherwise it would repeat on later calls.
    const bool had_live = get_live_count() > 0;
    while (delta > 0.0) {
        const double dt = std::min(delta, kMaxStep);
        step(dt);
        delta -= dt;
    }
    if (one_shot_ && one_shot_done_ && had_live && get_live_count() == 0) finished.emit();
}

void CPUParticles2D::step(double dt) {
    // Live particles move before new ones start, so a particle started in this step is not moved
    // twice.
    for (Particle& p : particles_) {
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= p.life) {
            p.alive = false;
            continue;
        }
        p.velocity += gravity_ * dt;
        if (damping_ > 0.0) {
            const double speed = p.velocity.length();
            // Damping shortens the velocity but cannot reverse it: speed 10 with damping 60 over
            // 1/30 second becomes 8, and the floor at 0 stops it there.
            if (speed > 0.0) p.velocity = p.velocity * (std::max(0.0, speed - damping_ * dt) / speed);
        }
        p.position += p.velocity * dt;
    }
    if (!emitting_) return;
    // Each particle starts at its own moment of the cycle; this step covers [from, to).
    const double from = cycle_time_;
    const double to = cycle_time_ + dt;
    const bool wraps = to >= lifetime_;
    for (size_t i = 0; i < particles_.size(); ++i) {
        const double s = start_time(i);
        // The range is half open so that a start time on the border belongs to one step only. With
        // lifetime 1, from 0.98 and to 1.01, the step covers 0.98 up to 1 and then 0 up to 0.01 of
        // the next cycle.
        const bool in_step = (s >= from && s < to) || (wraps && s < to - lifetime_);
        if (!in_step) continue;
        Particle& p = particles_[i];
        // When the cycle wraps, the early slots come due again; a one-shot emitter must not start
        // them a second time.
        if (one_shot_ && p.started_this_cycle) continue;
        start_particle(p);
        // Started part-way through the step: move it on by the rest of the step.
        const double rest = s >= from ? to - s : to - lifetime_ - s;
        p.age = rest;
        p.velocity += gravity_ * rest;
        p.position += p.velocity * rest;
    }
    // The overshoot is kept, so the cycle does not drift with the step length.
    cycle_time_ = wraps ? to - lifetime_ : to;
    if (wraps && one_shot_) {
        emitting_ = false;
        one_shot_done_ = true;
        for (Particle& p : particles_) p.started_this_cycle = false;
    }
}

int CPUParticles2D::get_live_count() const {
    return static_cast<int>(std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

std::vector<Vector2> CPUParticles2D::get_live_positions() const {
    std::vector<Vector2> out;
    const Transform2D to_local = local_coords_ ? Transform2D{} : get_global_transform().affine_inverse();
    for (const Particle& p : particles_) {
        if (p.alive) out.push_back(to_local.xform(p.position));
    }
    return out;
}

void CPUParticles2D::_draw(Canvas& canvas) {
    const Transform2D saved = canvas.get_transform();
    // World particles are stored in the coordinates above the node: undo the node's transform.
    if (!local_coords_) canvas.set_transform(saved * get_global_transform().affine_inverse());
    const Vector2 base = texture_ ? texture_->get_size() : Vector2{kPlainParticleSize, kPlainParticleSize};
    const Vector2 uv_end = texture_ ? Vector2{1.0, 1.0} : Vector2{};
    std::vector<CanvasVertex> verts;
    std::vector<int> idx;
    for (const Particle& p : particles_) {
        if (!p.alive) continue;
        const double t = p.life > 0.0 ? p.age / p.life : 1.0;
        const Color c = color_ * color_ramp_.sample(t);
        const Vector2 half = base * (p.scale * scale_curve_.sample(t) * 0.5);
        // Each particle adds four corners, clockwise on screen from the top left; its indices
        // count from the first of them.
        const int i = static_cast<int>(verts.size());
        verts.push_back({p.position - half, {0.0, 0.0}, c});
        verts.push_back({{p.position.x + half.x, p.position.y - half.y}, {uv_end.x, 0.0}, c});
        verts.push_back({p.position + half, uv_end, c});
        verts.push_back({{p.position.x - half.x, p.position.y + half.y}, {0.0, uv_end.y}, c});
        idx.insert(idx.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
    if (!verts.empty()) canvas.draw_geometry(texture_.get(), verts, idx);
    // Put back even when nothing was drawn, since the transform may have been replaced above.
    canvas.set_transform(saved);
}

}  // namespace qm
