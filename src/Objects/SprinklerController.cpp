/*
 * Builds the sprinkler scene, works out which cells a sprinkler reaches and plays its spray. On
 * ready the controller takes its kind's id from the root's metadata, and the table of kinds then
 * decides the sprite frame, the animation and the cells. The show runs on its own path: sprinkle
 * fades the overlay in and starts the timer, whose timeout fades it out and stops the animation.
 * Computing the cells changes nothing in the world; that is left to the caller.
 */
#include "Objects/SprinklerController.h"

#include <array>

#include "Objects/GenericObject.h"
#include "Utils/ItemIds.h"
#include "GameWorldState.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

// The y axis points down, so up is -1.
constexpr Vector2i kUp{0, -1};
constexpr Vector2i kRight{1, 0};
constexpr Vector2i kDown{0, 1};
constexpr Vector2i kLeft{-1, 0};

Vector2i add(Vector2i a, Vector2i b) { return {a.x + b.x, a.y + b.y}; }
Vector2i times(Vector2i a, int n) { return {a.x * n, a.y * n}; }

// The order matters: get_water_cells compares addresses with the first two entries and gives
// whatever remains the 5 by 5 square. A new kind needs its own branch there.
constexpr std::array<SprinklerController::Kind, 3> kKinds{{
    {ItemIds::sprinkler_id, 9, "sprinkle", 0},
    {ItemIds::advanced_sprinkler_id, 10, "sprinkle_med", 1},
    {ItemIds::magic_sprinkler_id, 11, "sprinkle_big", 2},
}};

}  // namespace

void SprinklerController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] {
            auto root = std::make_unique<GenericObject>("Sprinkler");
            root->add_to_group(kGroup);
            auto* sprite = root->add_child(std::make_unique<Sprite>("Sprite"));
            sprite->set_texture(TextureCache::instance().get(kSheet));
            sprite->set_hframes(kSheetColumns);
            sprite->set_vframes(kSheetRows);
            // The spray and its sound stand where the sprinkler stands, over the objects around.
            auto* overlay = root->add_child(std::make_unique<Sprite>("Sprinkle"));
            overlay->set_texture(TextureCache::instance().get(kSpraySheet));
            overlay->set_hframes(kSprayFrames);
            overlay->set_z_index(kSprayZ);
            auto* sound = root->add_child(std::make_unique<AudioStreamPlayer2D>("SprinkleSound"));
            auto* controller = root->add_child(std::make_unique<SprinklerController>());
            controller->overlay_ = overlay;
            controller->sound_ = sound;
            controller->animation_ = controller->add_child(std::make_unique<AnimationPlayer>());
            controller->sprinkle_timer_ = controller->add_child(std::make_unique<Timer>("SprinkleTimer", kSprinkleSeconds, true));
            controller->sound_->set_bus("SFX");
            controller->sound_->set_max_distance(kSoundReach);
            // Comes after the pointers are set, because the animation tracks bind to the overlay
            // and are added to the player.
            controller->build_animations();
            return root;
        },
        true);
}

void SprinklerController::build_animations() {
    // The drops of each kind's spray pulse outwards over its cells.
    for (const Kind& k : kKinds) {
        Animation& anim = animation_->add_animation(k.animation, kSprayBeatSeconds, true);
        // Discrete, since a frame number is switched to and not blended. The single key at 0 holds
        // the kind's frame for the whole beat.
        const int frame = anim.add_value_track<int>(
            overlay_, "frame", [this](const int& f) { overlay_->set_frame(f); }, Animation::UpdateMode::Discrete);
        anim.add_key(frame, 0.0, k.spray_frame);
        const int scale = anim.add_value_track(CanvasProperties::scale(overlay_));
        anim.add_key(scale, 0.0, Vector2{0.9, 0.9});
        // The spray is widest at 0.5 * 0.6 = 0.3 seconds. The last key equals the first, so the
        // next beat starts without a jump.
        anim.add_key(scale, kSprayBeatSeconds * 0.6, Vector2{1.05, 1.05});
        anim.add_key(scale, kSprayBeatSeconds, Vector2{0.9, 0.9});
    }
}

// Compares the id by its text and returns a pointer into the constant table, which stays valid for
// good; null for an unknown id.
const SprinklerController::Kind* SprinklerController::kind() const {
    for (const Kind& k : kKinds) {
        if (sprinkler_id == k.id) return &k;
    }
    return nullptr;
}

void SprinklerController::_ready() {
    auto* root = dynamic_cast<GenericObject*>(get_parent());
    if (root) {
        const Value id = root->get_meta(GameWorldState::kConstructionMeta);
        // Missing or non-text metadata leaves the id as it was.
        if (id.is_string()) sprinkler_id = id.get<std::string>();
    }
    if (!sound_->get_stream()) sound_->set_stream(AudioStreamCache::load(kSound));
    sprinkle_timer_->timeout.connect(this, [this] { _on_SprinkleTimer_timeout(); });
    if (const Kind* k = kind(); k && root) {
        if (auto* sprite = dynamic_cast<Sprite*>(root->get_node("Sprite"))) {
            sprite->set_frame(k->frame);
            root->set_sprite(sprite);
        }
    }
    // Starts fully transparent but not hidden, as the fades change nothing but the alpha.
    overlay_->set_modulate({1.0, 1.0, 1.0, 0.0});
}

std::vector<Vector2i> SprinklerController::get_water_cells(const Vector2i& cell) {
    const Kind* k = kind();
    if (!k) return {};
    // The sprinkler's own cell goes in first, so the three kinds give 5, 9 and 25 cells.
    std::vector<Vector2i> cells{cell};
    if (k == &kKinds[0]) {
        for (Vector2i d : {kUp, kRight, kDown, kLeft}) cells.push_back(add(cell, d));
    } else if (k == &kKinds[1]) {
        for (Vector2i d : {kUp, add(kUp, kRight), kRight, add(kDown, kRight), kDown, add(kDown, kLeft), kLeft,
                           add(kUp, kLeft)}) {
            cells.push_back(add(cell, d));
        }
    } else {
        // Arm by arm, the cells one and two out and the four beside them on the clockwise side.
        const std::array<Vector2i, 4> arms{kUp, kRight, kDown, kLeft};
        // Each arm fills a block of six cells. For up, with right as its side, the offsets are
        // (0,-1), (0,-2), (1,-2), (2,-2), (1,-1) and (2,-1). Turned four times, the blocks cover
        // the 24 cells around the centre with no cell twice.
        for (size_t i = 0; i < arms.size(); ++i) {
            const Vector2i arm = arms[i];
            const Vector2i side = arms[(i + 1) % arms.size()];
            for (Vector2i d : {arm, times(arm, 2), add(times(arm, 2), side), add(times(arm, 2), times(side, 2)),
                               add(arm, side), add(arm, times(side, 2))}) {
                cells.push_back(add(cell, d));
            }
        }
    }
    return cells;
}

void SprinklerController::fade_overlay(double alpha) {
    tween_ = Tween::create(this);
    // Starts from the alpha now on screen, so a fade that begins halfway through another does not
    // jump.
    tween_->tween_property(CanvasProperties::modulate(overlay_), Color{1.0, 1.0, 1.0, alpha}, kFadeSeconds)
        .from_current()
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
}

// An unknown kind still gets the fade and the sound, just no animation. The 2.5 seconds count from
// here and include the fade-in of 0.5, so the spray is gone after about 3 seconds.
void SprinklerController::sprinkle() {
    fade_overlay(1.0);
    if (const Kind* k = kind()) animation_->play(k->animation);
    sprinkle_timer_->start();
    sound_->play();
}

void SprinklerController::_on_SprinkleTimer_timeout() {
    // Has to come first: it creates the tween whose end is connected below.
    fade_overlay(0.0);
    // The drops stop once the spray has faded.
    tween_->finished.connect(this, [this] { animation_->stop(); });
}

}  // namespace qm
