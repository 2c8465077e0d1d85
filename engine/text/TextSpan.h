#pragma once
#include <optional>
#include <string>

#include "engine/core/Color.h"

namespace qm {

// A stretch of text drawn one way: its own colour (or the drawer's) and, for rich text, the
// link it belongs to ("" when none).
struct TextSpan {
    std::string text;
    std::optional<Color> color;
    std::string link;

    bool operator==(const TextSpan&) const = default;
};

}  // namespace qm
