/*
 * Supplies scene builders with sheet sprites, frame animation tracks and positional sounds.
 * sheet_sprite hands ownership to the caller, whereas add_sound leaves it with the parent.
 */
#include "Objects/SceneParts.h"

#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

std::unique_ptr<Sprite> SceneParts::sheet_sprite(const std::string& name, const std::string& sheet, int columns,
                                                 int rows, int frame, const Vector2& anchor) {
    auto sprite = std::make_unique<Sprite>(name);
    sprite->set_texture(TextureCache::instance().get(sheet));
    sprite->set_hframes(columns);
    sprite->set_vframes(rows);
    sprite->set_frame(frame);
    sprite->set_centered(false);
    // With centring off the offset places the top left corner, so an anchor of (8, 16) shifts the
    // picture by (-8, -16) and that pixel meets the node's origin.
    sprite->set_offset(-anchor);
    return sprite;
}

// The track keeps the raw sprite pointer, so the sprite must outlive any playing of the clip.
// Discrete mode holds each frame until the next key instead of blending frame numbers.
void SceneParts::add_frames(Animation& clip, Sprite* sprite, std::initializer_list<std::pair<double, int>> keys) {
    const int track = clip.add_value_track<int>(sprite, "frame", [sprite](const int& f) { sprite->set_frame(f); },
                                                Animation::UpdateMode::Discrete);
    for (const auto& [t, frame] : keys) clip.add_key(track, t, frame);
}

AudioStreamPlayer2D* SceneParts::add_sound(Node& parent, const std::string& name, const std::string& file) {
    auto* sound = parent.add_child(std::make_unique<AudioStreamPlayer2D>(name));
    sound->set_bus("SFX");
    sound->set_stream(AudioStreamCache::load(file));
    return sound;
}

}  // namespace qm
