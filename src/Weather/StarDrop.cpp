/*
 * Plays a falling star as one 1.4 s animation that drives position, twinkle, fade and landing. The
 * constructor keys the tracks and _ready() starts them. set_fall() turns the fall track's 0 to 1
 * into star and trail positions, and a method key at 0.9 s calls _on_drop_ends() while the fade is
 * still to run. The node frees itself when the animation finishes.
 */
#include "Weather/StarDrop.h"

#include "GlobalModifiers.h"
#include "Level/LevelGenerator.h"
#include "Objects/PickableObject.h"
#include "Utils/ItemIds.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Line2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

constexpr int kStarFrames = 4;
constexpr Color kTrailColor{1.0, 0.95, 0.7, 0.9};
constexpr double kTrailWidth = 3.0;
// Offset 0 is the trail's tail, since set_fall() lists that point first; the trail is clear there
// and strongest at the star.
const Gradient kTrailFade{{0.0, {1.0, 0.95, 0.7, 0.0}}, {1.0, kTrailColor}};
constexpr double kTwinkleFps = 12.0;

}  // namespace

StarDrop::StarDrop() : Node2D("StarDrop") {
    trail_ = add_child(std::make_unique<Line2D>("Trail"));
    trail_->set_width(kTrailWidth * kShownScale);
    trail_->set_gradient(kTrailFade);
    star_ = add_child(std::make_unique<Sprite>("Star"));
    star_->set_texture(TextureCache::instance().get(kSheet));
    star_->set_hframes(kStarFrames);
    star_->set_scale({kShownScale, kShownScale});
    sound_ = add_child(std::make_unique<AudioStreamPlayer2D>("DropSound"));
    sound_->load_stream(kDropSound);
    sound_->set_bus("SFX");
    player_ = add_child(std::make_unique<AnimationPlayer>());
    const double length = kFallSeconds + kFadeSeconds;
    Animation& drop = player_->add_animation("drop", length);
    const int fall = drop.add_value_track<double>(this, "fall", [this](const double& t) { set_fall(t); });
    drop.add_key(fall, 0.0, 0.0);
    drop.add_key(fall, kFallSeconds, 1.0);
    const int twinkle = drop.add_value_track<int>(star_, "frame", [this](const int& f) { star_->set_frame(f); },
                                                  Animation::UpdateMode::Discrete);
    // Keys lie 1/12 s apart for as long as they fall before 1.4 s, so i runs from 0 to 16 and the
    // frames cycle through 0, 1, 2, 3.
    for (int i = 0; i * (1.0 / kTwinkleFps) < length; ++i) drop.add_key(twinkle, i / kTwinkleFps, i % kStarFrames);
    const int alpha = drop.add_value_track<double>(this, "modulate:a", [this](const double& a) {
        set_modulate({1.0, 1.0, 1.0, a});
    });
    drop.add_key(alpha, kFallSeconds, 1.0);
    drop.add_key(alpha, length, 0.0);
    const int calls = drop.add_method_track(this);
    drop.add_method_key(calls, kFallSeconds, "_on_drop_ends", [this] { _on_drop_ends(); });
}

void StarDrop::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<StarDrop>(); });
}

void StarDrop::_ready() {
    player_->animation_finished.connect(this, [this](const std::string&) { queue_free(); });
    // Puts the star at the top of its path before the animation takes its first step.
    set_fall(0.0);
    player_->play("drop");
}

void StarDrop::set_fall(double t) {
    const Vector2 from = Vector2{kFallFromX, kFallFromY} * kShownScale;
    const Vector2 at = from * (1.0 - t);
    star_->set_position(at);
    // Held at 0 until t passes 0.35, so the trail first grows out of the starting point.
    const double tail = std::max(0.0, t - kTrailLength);
    trail_->set_points({from * (1.0 - tail), at});
}

void StarDrop::_on_drop_ends() {
    const Weather* weather = singleton<Weather>();
    const GlobalModifiers* mods = singleton<GlobalModifiers>();
    const double chance = (weather ? weather->starfall_drop_chance : Weather::kStarfallDropChance) *
                          (mods ? mods->player_luck : 1.0);
    // The chance is a percentage compared with a whole number: at 2.5 the draws 0, 1 and 2 pass,
    // and at 0 none does.
    if (Random::global().randi_range(0, 99) < chance) {
        if (std::unique_ptr<PickableObject> fruit = SceneRegistry::instance_as<PickableObject>(PickableObject::kSceneName)) {
            fruit->item_id = ItemIds::star_fruit_id;
            fruit->dropped_vertical = true;
            const Vector2 spot = get_global_position() + Vector2{kFruitOffsetX, kFruitOffsetY};
            SceneTree* tree = get_tree();
            Node* container = tree ? tree->get_first_node_in_group(LevelGenerator::kObjectsGroup) : nullptr;
            if (auto* parent = dynamic_cast<CanvasItem*>(container)) {
                // The container may have a transform of its own, so the global spot is turned into
                // its local coordinates.
                fruit->set_position(parent->get_global_transform().xform_inv(spot));
                container->add_child(std::move(fruit));
            } else {
                // Without a level container the fruit goes with the star.
                fruit->set_position(Vector2{kFruitOffsetX, kFruitOffsetY} / get_scale().x);
                // The offset above is divided by the star's scale because a child is scaled with
                // it: at a scale of 0.08, -16 becomes -200 and shows as -16 again.
                add_child(std::move(fruit));
            }
        }
    }
    sound_->set_pitch_scale(Random::global().randf_range(kPitchMin, kPitchMax));
    sound_->play();
}

}  // namespace qm
