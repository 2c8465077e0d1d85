/*
 * Builds a one-shot lightning strike out of a textured line, a view-covering flash, a thunder
 * player and an animation. The constructor makes the parts and keys the flash, _ready() starts the
 * thunder and settles what frees the node, and struck() shapes the bolt, hangs branches on it and
 * plays the flash. struck() works from the node's global position, so the node must be placed
 * before it is called.
 */
#include "Weather/Lightning.h"

#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/FillRect.h"
#include "engine/render/Line2D.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

constexpr Color kBoltColor{0.92, 0.95, 1.0, 1.0};
constexpr Color kFlashColor{0.9, 0.93, 1.0, 1.0};
// The bolt is widest where it leaves the sky and thins towards the strike.
const Curve kBoltWidthCurve{{0.0, 1.0}, {0.6, 0.7}, {1.0, 0.35}};
constexpr int kFlashZ = 100;

}  // namespace

Lightning::Lightning() : Node2D("Lightning") {
    bolt_ = add_child(std::make_unique<Line2D>("Bolt"));
    bolt_->set_width(kBoltWidth);
    bolt_->set_default_color(kBoltColor);
    bolt_->set_width_curve(kBoltWidthCurve);
    bolt_->set_texture(TextureCache::instance().get(kBoltTexture));
    flash_ = add_child(std::make_unique<FillRect>("Flash"));
    flash_->set_cover_view(true);
    flash_->set_color(kFlashColor);
    flash_->set_z_index(kFlashZ);
    // Starts transparent, so the flash does not cover the view before struck() plays it.
    flash_->set_modulate({1.0, 1.0, 1.0, 0.0});
    thunder_ = add_child(std::make_unique<AudioStreamPlayer2D>("Thunder"));
    thunder_->load_stream(kThunderSound);
    thunder_->set_bus("Ambience");
    player_ = add_child(std::make_unique<AnimationPlayer>());
    Animation& flash = player_->add_animation("flash", kFlashSeconds);
    const int bolt_alpha = flash.add_value_track<double>(bolt_, "modulate:a", [this](const double& a) {
        bolt_->set_modulate({1.0, 1.0, 1.0, a});
    });
    flash.add_key(bolt_alpha, 0.0, 1.0);
    flash.add_key(bolt_alpha, kFlashSeconds * 0.5, 0.8);
    flash.add_key(bolt_alpha, kFlashSeconds, 0.0);
    const int sky_alpha = flash.add_value_track<double>(flash_, "modulate:a", [this](const double& a) {
        flash_->set_modulate({1.0, 1.0, 1.0, a});
    });
    // The sky flickers: alpha 0.55 at the start, 0.165 at 0.09 s, up again to 0.44 at 0.18 s and
    // gone at 0.6 s.
    flash.add_key(sky_alpha, 0.0, kFlashAlpha);
    flash.add_key(sky_alpha, kFlashSeconds * 0.15, kFlashAlpha * 0.3);
    flash.add_key(sky_alpha, kFlashSeconds * 0.3, kFlashAlpha * 0.8);
    flash.add_key(sky_alpha, kFlashSeconds, 0.0);
}

void Lightning::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Lightning>(); });
}

void Lightning::_ready() {
    const Weather* weather = singleton<Weather>();
    if (weather && weather->inbasement) {
        thunder_->set_bus("Indoors");
        thunder_->set_volume_db(kBasementThunderDb);
        // Hidden through self_modulate because the flash animation writes modulate and would
        // overwrite a zero alpha set there.
        bolt_->set_self_modulate({1.0, 1.0, 1.0, 0.0});
        flash_->set_self_modulate({1.0, 1.0, 1.0, 0.0});
    }
    thunder_->set_pitch_scale(Random::global().randf_range(kPitchMin, kPitchMax));
    thunder_->finished.connect(this, [this] { queue_free(); });
    // In the branch without sound, the node goes only after struck() has started the flash.
    if (thunder_->get_stream()) {
        thunder_->play();
    } else {
        // Without its sound the bolt goes when its flash ends.
        player_->animation_finished.connect(this, [this](const std::string&) { queue_free(); });
    }
}

// Splits each segment at its middle and pushes the new point sideways, pass after pass. Three
// passes turn 2 points into 3, then 5, then 9; start and target stay where they are.
std::vector<Vector2> Lightning::bolt_points(const Vector2& start, const Vector2& target, double length, Random& random) {
    std::vector<Vector2> points{start, target};
    // The jaggedness follows the strike's length whatever its direction.
    const double scale = length / kBoltLengthFactor;
    double persistence = 1.0;
    for (int pass = 0; pass < kNumOfBisects; ++pass) {
        std::vector<Vector2> next;
        next.reserve(points.size() * 2 - 1);
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Vector2 a = points[i];
            const Vector2 b = points[i + 1];
            const Vector2 d = (b - a).normalized();
            // Perpendicular to the segment, so the push bends the line without sliding the
            // midpoint along it.
            const Vector2 n{d.y, -d.x};
            double r = random.randf_range(kJaggednessMin, kJaggednessMax);
            if (random.randi() % 2 == 0) r = -r;
            next.push_back(a);
            // With a length of 650 the scale is 1, and the first midpoint moves 30 to 60 units to
            // one side.
            next.push_back(a + (b - a) / 2.0 + n * (r * kJaggednessScale * scale * persistence));
            // Shrinks after each midpoint, not after each pass: the seventh and last one is scaled
            // by 0.8 to the sixth power, about 0.26.
            persistence *= kPersistenceFactor;
        }
        next.push_back(points.back());
        points = std::move(next);
    }
    return points;
}

void Lightning::struck(const Vector2& from_pos, const Vector2& to_pos) {
    Random& random = Random::global();
    const Vector2 origin = get_global_position();
    // Level coordinates become the bolt's own by subtraction alone, which fits a node that is
    // neither rotated nor scaled.
    const Vector2 target = to_pos - origin;
    bolt_->set_points(bolt_points(from_pos - origin, target, target.length(), random));
    // The remainder by 3 gives 0, 1 or 2 branches.
    const int branches = static_cast<int>(random.randi() % kMaxNumOfBranches);
    for (int i = 0; i < branches; ++i) {
        const std::vector<Vector2>& main = bolt_->get_points();
        const Vector2 at = main[*random.pick_index(main.size())];
        auto branch = std::make_unique<Line2D>("Branch" + std::to_string(i + 1));
        branch->set_default_color(bolt_->get_default_color());
        branch->set_width(bolt_->get_width());
        branch->set_width_curve(bolt_->get_width_curve());
        branch->set_texture(bolt_->get_texture());
        branch->set_position(at);
        const Vector2 offset{random.randf_range(0.0, kBranchOffsetMax), random.randf_range(0.0, kBranchOffsetMax)};
        const Vector2 branch_target = target - at + offset;
        // The points start at zero because the branch itself sits at the picked point. It aims at
        // the strike plus up to 100 on each axis, so a branch picked at the strike gets its length
        // from the offset alone.
        branch->set_points(bolt_points({}, branch_target, branch_target.length(), random));
        bolt_->add_child(std::move(branch));
    }
    thunder_->set_global_position(to_pos);
    player_->play("flash");
}

std::vector<Line2D*> Lightning::branches() const {
    std::vector<Line2D*> out;
    for (Node* child : bolt_->get_children()) {
        if (auto* line = dynamic_cast<Line2D*>(child)) out.push_back(line);
    }
    return out;
}

}  // namespace qm
