#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The pictures of the way from start to a game: the splash emblem, the language flags, the
// map of Dovedu with its world markers and focus ring, the widgets' switch, focus frames and
// stars, and the title's snowflake and heart particles.
class FrontEndPainter {
public:
    explicit FrontEndPainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

private:
    Sheet paint_splash() const;
    Sheet paint_flags() const;
    Sheet paint_map() const;
    Sheet paint_world_button() const;
    Sheet paint_ring() const;
    Sheet paint_switch(const char* path, bool on, bool focused) const;
    Sheet paint_focus_frame(const char* path, bool pressed) const;
    Sheet paint_star(const char* path, int fill) const;
    Sheet paint_snowflake() const;
    Sheet paint_heart() const;

    const Palette& palette_;
};

}  // namespace qm::art
