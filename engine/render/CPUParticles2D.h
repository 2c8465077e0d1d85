#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/render/Ramp.h"
#include "engine/render/Texture.h"

namespace qm {

// Particles simulated on the CPU: `amount` particles, each living `lifetime` seconds, started
// evenly over the lifetime (or all at once with explosiveness 1) from a point or a rectangle,
// thrown along `direction` within `spread` degrees at `initial_velocity`, pulled by `gravity`,
// coloured and sized over their life. Continuous emitters start every particle again when it
// dies; a one-shot emitter starts each once, stops, and reports `finished` when the last dies.
// The amount can change while it runs (light rain to heavy rain) without restarting.
class CPUParticles2D : public Node2D {
public:
    enum class EmissionShape { Point, Rect };

    static constexpr int kDefaultAmount = 8;
    static constexpr double kDefaultLifetime = 1.0;
    static constexpr double kDefaultSpreadDegrees = 45.0;
    static constexpr double kDefaultGravity = 98.0;
    // Size of an untextured particle at scale 1, in pixels.
    static constexpr double kPlainParticleSize = 1.0;

    explicit CPUParticles2D(std::string name = "CPUParticles2D");

    bool is_emitting() const { return emitting_; }
    // Starting a stopped one-shot emitter runs it again from the start.
    void set_emitting(bool on);
    // Back to no live particles; an emitting emitter starts again from the beginning.
    void restart();

    int get_amount() const { return static_cast<int>(particles_.size()); }
    // At least 1; live particles stay where they are.
    void set_amount(int amount);
    double get_lifetime() const { return lifetime_; }
    void set_lifetime(double seconds);
    bool is_one_shot() const { return one_shot_; }
    void set_one_shot(bool on) { one_shot_ = on; }
    // 0: spread evenly over the lifetime; 1: all at once.
    double get_explosiveness() const { return explosiveness_; }
    void set_explosiveness(double e);
    // Share of each particle's lifetime that may be cut at random (0 to 1).
    double get_lifetime_randomness() const { return lifetime_randomness_; }
    void set_lifetime_randomness(double r);
    double get_speed_scale() const { return speed_scale_; }
    void set_speed_scale(double s) { speed_scale_ = s; }
    // Seconds simulated at once when emission starts, so the effect starts already under way.
    double get_preprocess() const { return preprocess_; }
    void set_preprocess(double seconds) { preprocess_ = seconds; }
    // Particles in the node's coordinates move with the node; otherwise they stay in the world
    // where they were started.
    bool is_local_coords() const { return local_coords_; }
    void set_local_coords(bool on) { local_coords_ = on; }

    EmissionShape get_emission_shape() const { return shape_; }
    void set_emission_shape(EmissionShape shape) { shape_ = shape; }
    // Half the emission rectangle's size.
    const Vector2& get_emission_rect_extents() const { return extents_; }
    void set_emission_rect_extents(const Vector2& e) { extents_ = e; }

    const Vector2& get_direction() const { return direction_; }
    void set_direction(const Vector2& d) { direction_ = d; }
    double get_spread() const { return spread_; }
    void set_spread(double degrees) { spread_ = degrees; }
    const Vector2& get_gravity() const { return gravity_; }
    void set_gravity(const Vector2& g) { gravity_ = g; }
    double get_initial_velocity() const { return velocity_; }
    void set_initial_velocity(double v) { velocity_ = v; }
    // Share of the speed that may be taken away at random (0 to 1); the same for the others.
    double get_initial_velocity_random() const { return velocity_random_; }
    void set_initial_velocity_random(double r);
    // Speed lost per second.
    double get_damping() const { return damping_; }
    void set_damping(double d) { damping_ = d; }

    double get_scale_amount() const { return scale_amount_; }
    void set_scale_amount(double s) { scale_amount_ = s; }
    double get_scale_amount_random() const { return scale_random_; }
    void set_scale_amount_random(double r);
    // Size factor over each particle's life.
    const Curve& get_scale_curve() const { return scale_curve_; }
    void set_scale_curve(Curve c) { scale_curve_ = std::move(c); }
    const Color& get_color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    // Colour over each particle's life, multiplied with `color`.
    const Gradient& get_color_ramp() const { return color_ramp_; }
    void set_color_ramp(Gradient g) { color_ramp_ = std::move(g); }
    const std::shared_ptr<Texture>& get_texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    void set_seed(uint64_t seed) { rng_.seed(seed); }

    // Live particles, and each one's position in the node's coordinates.
    int get_live_count() const;
    std::vector<Vector2> get_live_positions() const;

    // Moves the particles on; subclasses that override _process must call this one too.
    void _process(double delta) override;
    // Moves the particles on by `delta` seconds (used by _process).
    void advance(double delta);
    void _draw(Canvas& canvas) override;

    Signal<> finished;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        double age = 0.0;
        double life = 0.0;
        double scale = 1.0;
        bool alive = false;
        bool started_this_cycle = false;
    };

    void step(double delta);
    void start_particle(Particle& p);
    double start_time(size_t index) const;
    double random01();

    std::vector<Particle> particles_;
    bool emitting_ = true;
    bool one_shot_ = false;
    bool one_shot_done_ = false;
    bool preprocessed_ = false;
    double lifetime_ = kDefaultLifetime;
    double explosiveness_ = 0.0;
    double lifetime_randomness_ = 0.0;
    double speed_scale_ = 1.0;
    double preprocess_ = 0.0;
    bool local_coords_ = true;
    EmissionShape shape_ = EmissionShape::Point;
    Vector2 extents_{1.0, 1.0};
    Vector2 direction_{1.0, 0.0};
    double spread_ = kDefaultSpreadDegrees;
    Vector2 gravity_{0.0, kDefaultGravity};
    double velocity_ = 0.0;
    double velocity_random_ = 0.0;
    double damping_ = 0.0;
    double scale_amount_ = 1.0;
    double scale_random_ = 0.0;
    Curve scale_curve_;
    Color color_{};
    Gradient color_ramp_;
    std::shared_ptr<Texture> texture_;
    double cycle_time_ = 0.0;
    std::mt19937_64 rng_;
};

}  // namespace qm
