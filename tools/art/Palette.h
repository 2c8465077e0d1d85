#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/art/Image.h"

namespace qm::art {

// The game's one palette: a character and a name for every colour. Pixel maps paint with the
// characters, painting code asks for the names; '.' is transparent.
class Palette {
public:
    static constexpr char TRANSPARENT = '.';

    // Reads lines "c #rrggbb name" ('#' starts a comment line) and "ramp CHARS": colours from
    // dark to light that shading steps along. False with error() set on the first bad line; a
    // palette that failed to load stays empty.
    bool parse(const std::string& text);
    const std::string& error() const { return error_; }

    bool has(char c) const;
    // The colour of a character; transparent for '.', empty for a character not in the palette.
    std::optional<Rgba> color(char c) const;
    // The colour of a name; a loud magenta when unknown, so a typo shows on the sheet and the
    // palette check of the tests catches it.
    Rgba operator[](const std::string& name) const;
    bool has_name(const std::string& name) const;
    // Whether an opaque pixel has one of the palette's colours.
    bool contains(Rgba c) const;
    size_t size() const { return entries_.size(); }
    // One step along the colour's ramp toward light or dark; the colour itself at a ramp's end
    // or for a colour in no ramp. Opacity is kept.
    Rgba lighter(Rgba c) const { return step(c, lighter_); }
    Rgba darker(Rgba c) const { return step(c, darker_); }

    struct Entry {
        char symbol;
        Rgba color;
        std::string name;
    };
    const std::vector<Entry>& entries() const { return entries_; }

private:
    Rgba step(Rgba c, const std::vector<int>& toward) const;
    int index_of(Rgba c) const;

    std::vector<Entry> entries_;
    std::vector<int> lighter_, darker_;  // per entry, the index of the next colour or -1
    std::array<int, 256> by_symbol_{};
    std::string error_;
};

}  // namespace qm::art
