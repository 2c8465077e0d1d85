/*
 * Turns the parent's "variance" metadata into a sprite frame and, for the frames that float, a
 * gentle bobbing. The constructor builds the sprite, timer and clip; _ready reads the metadata
 * once, so it must be set before then, and starts the timer whose timeout plays the clip.
 */
#include "Objects/WaterObjectPresentationController.h"

#include <algorithm>

#include "Objects/GenericObject.h"
#include "Utils/RecordReader.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Timer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

WaterObjectPresentationController::WaterObjectPresentationController() : Node2D("WaterObjectPresentationController") {
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_hframes(kSheetFrames);
    spawn_timer_ = add_child(std::make_unique<Timer>("SpawnTimer", kMaxSpawnWait, true));
    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    Animation& bob = animation_->add_animation("float", kFloatSeconds, true);
    const int track = bob.add_value_track<Vector2>(sprite_, "position", [this](const Vector2& p) { sprite_->set_position(p); });
    // Rest at 0 seconds, one pixel up at 1, rest again at 2; the equal ends let repeats join
    // without a jump.
    bob.add_key(track, 0.0, Vector2{});
    bob.add_key(track, kFloatSeconds / 2.0, Vector2{0.0, -kFloatRise});
    bob.add_key(track, kFloatSeconds, Vector2{});
}

void WaterObjectPresentationController::_ready() {
    auto* root = dynamic_cast<GenericObject*>(get_parent());
    if (root) root->set_sprite(sprite_);
    const Value meta = root ? root->get_meta(kVarianceMeta) : Value();
    const int64_t read = record::to_whole(meta).value_or(0);
    // Keeps the unchecked index into kVariantFrames valid: 14 becomes 9 and shows frame 11, -2
    // becomes 0.
    variance_ = static_cast<int>(std::clamp<int64_t>(read, 0, kVariants - 1));
    sprite_->set_frame(get_frame());
    spawn_timer_->timeout.connect(this, [this] { _on_SpawnTimer_timeout(); });
    // A look-only draw, kept off the global generator so an island's generation draws the
    // same numbers however many floating things it makes.
    static Random out_of_step(Random::kDefaultSeed, kOutOfStepStream);
    spawn_timer_->start(std::max(kMinSpawnWait, out_of_step.randf_range(0.0, kMaxSpawnWait)));
}

bool WaterObjectPresentationController::is_floating() const { return get_frame() >= kFirstFloatingFrame; }

// The timer runs for still things too, and the choice is made here: variance 6 shows frame 8 and
// bobs, variance 5 shows frame 7 and stays put.
void WaterObjectPresentationController::_on_SpawnTimer_timeout() {
    if (is_floating()) animation_->play("float");
}

}  // namespace qm
