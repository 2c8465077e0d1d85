#include "Actor/Cricket.h"

#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Tween.h"
#include "engine/render/PointLight2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
const Color kGlowColour{0.75, 1.0, 0.45, 1.0};
constexpr int kDarkFrame = 0;
constexpr int kGlowingFrame = 1;
}  // namespace

Cricket::Cricket() : Node2D("Cricket") {
    set_scene_file(kSceneName);
    add_to_group(kGroup);
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_hframes(2);
    sprite_->set_frame(kGlowingFrame);
    glow_ = add_child(std::make_unique<PointLight2D>("Glow"));
    glow_->set_texture(TextureCache::instance().get(kGlowTexture));
    glow_->set_color(kGlowColour);
    glow_->set_texture_scale(kGlowScale);

    animation_player_ = add_child(std::make_unique<AnimationPlayer>());
    Animation& blink = animation_player_->add_animation("glow", kBlinkSeconds, true);
    const int frame = blink.add_value_track<int>(
        this, "Sprite:frame", [this](const int& f) { sprite_->set_frame(f); }, Animation::UpdateMode::Discrete);
    blink.add_key(frame, 0.0, kGlowingFrame);
    blink.add_key(frame, kBlinkOn, kDarkFrame);
    const int energy = blink.add_value_track<double>(this, "Glow:energy", [this](const double& e) { glow_->set_energy(e); });
    blink.add_key(energy, 0.0, 1.0);
    blink.add_key(energy, kBlinkOn, kDimEnergy);
    blink.add_key(energy, kBlinkSeconds, 1.0);
}

void Cricket::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Cricket>(); });
}

void Cricket::_ready() {
    animation_player_->play("glow");
    animation_player_->seek(Random::global().randf_range(0.0, kBlinkSeconds));
    set_modulate({1.0, 1.0, 1.0, 0.0});
    tween_ = Tween::create(this);
    tween_->tween_property(CanvasProperties::modulate_alpha(this), 1.0, kFadeInSeconds);
}

void Cricket::despawn() {
    if (despawning_) return;
    despawning_ = true;
    tween_ = Tween::create(this);
    tween_->tween_property(CanvasProperties::modulate_alpha(this), 0.0, kDespawnSeconds);
    tween_->tween_callback([this] { queue_free(); });
}

}  // namespace qm
