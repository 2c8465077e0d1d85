/*
 * Stores animations by name in a hash map, with order_ beside it to remember the order in which
 * names were added. The adders and setters go through add_animation first, so the access by name
 * that follows finds an existing entry. Lookups of an unknown name do not create it; they answer
 * with zero, false or null.
 */
#include "engine/render/SpriteFrames.h"

#include <algorithm>

namespace qm {

void SpriteFrames::add_animation(const std::string& name) {
    // emplace leaves an existing animation alone, so adding a name that is present does not reset
    // its frames, speed or looping.
    if (animations_.emplace(name, Animation{}).second) order_.push_back(name);
}

std::vector<std::string> SpriteFrames::get_animation_names() const {
    std::vector<std::string> names;
    for (const auto& n : order_) {
        if (has_animation(n)) names.push_back(n);
    }
    return names;
}

void SpriteFrames::add_frame(const std::string& animation, std::shared_ptr<Texture> texture, const Rect2& region) {
    add_animation(animation);
    animations_[animation].frames.push_back({std::move(texture), region});
}

void SpriteFrames::add_sheet_frames(const std::string& animation, const std::shared_ptr<Texture>& sheet, int hframes,
                                    int vframes, int first, int count) {
    add_animation(animation);
    if (!sheet) return;
    const int total = std::max(1, hframes) * std::max(1, vframes);
    // In a 4 x 2 sheet, first 2 and count 3 give frames 2, 3 and 4. The end is worked out before a
    // negative first is raised to 0, so first -1 and count 3 add just 0 and 1.
    const int end = count < 0 ? total : std::min(total, first + count);
    for (int i = std::max(0, first); i < end; ++i) add_frame(animation, sheet, sheet->frame_region(hframes, vframes, i));
}

int SpriteFrames::get_frame_count(const std::string& animation) const {
    auto it = animations_.find(animation);
    return it == animations_.end() ? 0 : static_cast<int>(it->second.frames.size());
}

const SpriteFrames::Frame* SpriteFrames::get_frame(const std::string& animation, int index) const {
    auto it = animations_.find(animation);
    if (it == animations_.end() || index < 0 || index >= static_cast<int>(it->second.frames.size())) return nullptr;
    // Points into the frames vector, so adding frames to this animation or removing it can leave
    // the pointer dangling.
    return &it->second.frames[index];
}

double SpriteFrames::get_animation_speed(const std::string& animation) const {
    auto it = animations_.find(animation);
    return it == animations_.end() ? 0.0 : it->second.speed;
}

void SpriteFrames::set_animation_speed(const std::string& animation, double fps) {
    add_animation(animation);
    animations_[animation].speed = std::max(0.0, fps);
}

bool SpriteFrames::get_animation_loop(const std::string& animation) const {
    auto it = animations_.find(animation);
    return it != animations_.end() && it->second.loop;
}

void SpriteFrames::set_animation_loop(const std::string& animation, bool loop) {
    add_animation(animation);
    animations_[animation].loop = loop;
}

}  // namespace qm
