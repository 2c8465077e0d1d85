/*
 * Plays a short reaction from one of two clips built once in the constructor, each moving the face
 * and fading both sprites. react picks the frames and the clip, and the clip's end hides the node
 * again through the connection made in _ready.
 */
#include "Actor/NPCReaction.h"

#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

NPCReaction::NPCReaction() : Node2D("NPCReaction") {
    set_position(kPosition);
    const auto sheet = TextureCache::instance().get(kSheet);
    auto make_sprite = [&](const char* name) {
        auto* sprite = add_child(std::make_unique<Sprite>(name));
        sprite->set_texture(sheet);
        sprite->set_hframes(kFrames);
        return sprite;
    };
    face_ = make_sprite("Sprite");
    arrow_ = make_sprite("ArrowSprite");
    arrow_->set_position(kArrowOffset);
    animation_ = add_child(std::make_unique<AnimationPlayer>());
    build_animation("react_up", true);
    build_animation("react_down", false);
    hide();
}

void NPCReaction::build_animation(const std::string& name, bool up) {
    Animation& clip = animation_->add_animation(name, kAnimationSeconds);
    const int face_y = clip.add_value_track<double>(face_, "position:y", [this](const double& y) {
        face_->set_position({0.0, y});
    });
    // A happy face floats up into place, a sad one sinks.
    clip.add_key(face_y, 0.0, up ? kRise : 0.0);
    // Going up, y runs from 10 to 0 within 0.25 seconds; going down, it runs from 0 to 6 over the
    // full 1.6.
    clip.add_key(face_y, up ? kFadeInSeconds : kAnimationSeconds, up ? 0.0 : kSink);
    for (Sprite* sprite : {face_, arrow_}) {
        const int alpha = clip.add_value_track<double>(sprite, "modulate:a", [sprite](const double& a) {
            sprite->set_modulate(Color(1, 1, 1, a));
        });
        // Only the rising faces carry the arrow.
        const double shown = (sprite == face_ || up) ? 1.0 : 0.0;
        // The alpha climbs to its shown value by 0.25 seconds, holds until 1.2 and is back at 0 by
        // 1.6. For the arrow of the sinking clip the shown value is 0, so it stays unseen
        // throughout.
        clip.add_key(alpha, 0.0, 0.0);
        clip.add_key(alpha, kFadeInSeconds, shown);
        clip.add_key(alpha, kFadeOutAt, shown);
        clip.add_key(alpha, kAnimationSeconds, 0.0);
    }
}

void NPCReaction::_ready() {
    animation_->animation_finished.connect(this, [this](const std::string&) { hide(); });
}

void NPCReaction::react(int face, bool up) {
    face_->set_frame(face);
    // Face 2 takes arrow frame 3. The falling faces skip this; face 8 is the last of the nine
    // frames and has none after it.
    if (up) arrow_->set_frame(face + 1);
    // Both sprites start clear, so the new frames aren't seen at full strength before the clip
    // takes over their alpha.
    face_->set_modulate(Color(1, 1, 1, 0));
    arrow_->set_modulate(Color(1, 1, 1, 0));
    show();
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->upgrade();
    // Stopping first lets a reaction that arrives during another one begin its clip afresh.
    animation_->stop();
    animation_->play(up ? "react_up" : "react_down");
}

}  // namespace qm
