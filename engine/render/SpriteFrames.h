#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Rect2.h"
#include "engine/render/Texture.h"

namespace qm {

// Named frame sequences for an AnimatedSprite: each animation has its frames (a texture, or a
// region of one), a speed in frames per second and whether it loops.
class SpriteFrames {
public:
    static constexpr double kDefaultSpeed = 5.0;

    struct Frame {
        std::shared_ptr<Texture> texture;
        // Empty: the whole texture.
        Rect2 region{};
    };

    void add_animation(const std::string& name);
    bool has_animation(const std::string& name) const { return animations_.count(name) != 0; }
    void remove_animation(const std::string& name) { animations_.erase(name); }
    std::vector<std::string> get_animation_names() const;

    // Frames, speed and looping of an unknown animation make it first.
    void add_frame(const std::string& animation, std::shared_ptr<Texture> texture, const Rect2& region = {});
    // Every frame of a sheet of hframes x vframes, from `first` for `count` frames (-1: to the end).
    void add_sheet_frames(const std::string& animation, const std::shared_ptr<Texture>& sheet, int hframes, int vframes,
                          int first = 0, int count = -1);
    int get_frame_count(const std::string& animation) const;
    // Null for an unknown animation or frame.
    const Frame* get_frame(const std::string& animation, int index) const;

    double get_animation_speed(const std::string& animation) const;
    void set_animation_speed(const std::string& animation, double fps);
    bool get_animation_loop(const std::string& animation) const;
    void set_animation_loop(const std::string& animation, bool loop);

private:
    struct Animation {
        std::vector<Frame> frames;
        double speed = kDefaultSpeed;
        bool loop = true;
    };
    std::unordered_map<std::string, Animation> animations_;
    std::vector<std::string> order_;
};

}  // namespace qm
