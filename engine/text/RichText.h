#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextSpan.h"

namespace qm {

// Reads the markup of rich texts into spans: "[color=#5cdbd3]...[/color]" (an html colour or a
// named one) and "[url=address]...[/url]" nest; "[b]", "[i]", "[u]", "[center]", "[right]" and
// their closing tags are dropped, since the game's texts only use them for emphasis a single
// face cannot show; "[lb]" and "[rb]" are literal brackets. Anything else in brackets is text,
// so a translator's stray bracket shows as written.
class RichText {
public:
    static std::vector<TextSpan> parse(std::string_view markup);
    // The text without its markup.
    static std::string strip(std::string_view markup);
};

}  // namespace qm
