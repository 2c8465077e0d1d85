/*
 * Reads the palette text into a list of colours and answers lookups by character, by name and by
 * RGB value. Characters go through a table of 256 slots, names and RGB values through a search of
 * the list. Ramps become two lists of neighbour indices that run parallel to the entries, and
 * step() follows them for lighter and darker.
 */
#include "tools/art/Palette.h"

#include <sstream>

#include "engine/core/Color.h"

namespace qm::art {

bool Palette::parse(const std::string& text) {
    entries_.clear();
    by_symbol_.fill(0);
    error_.clear();
    // Ramps wait here with their line numbers until the colours are read, so a ramp may stand
    // above the colours it names.
    std::vector<std::pair<int, std::string>> ramps;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        error_ = "palette line " + std::to_string(number) + ": " + why;
        entries_.clear();
        lighter_.clear();
        darker_.clear();
        by_symbol_.fill(0);
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only a '#' in the first column starts a comment; blanks before it make it a symbol.
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string symbol, hex, name;
        fields >> symbol >> hex >> name;
        if (symbol == "ramp") {
            if (hex.size() < 2 || !name.empty()) return fail("expected \"ramp CHARS\" with two or more colours");
            ramps.emplace_back(number, hex);
            continue;
        }
        if (symbol.size() != 1 || name.empty()) return fail("expected \"c #rrggbb name\"");
        const char c = symbol[0];
        if (c == TRANSPARENT) return fail("'.' is kept for transparent");
        if (has(c)) return fail(std::string("'") + c + "' is given twice");
        if (has_name(name)) return fail("the name '" + name + "' is given twice");
        const auto color = hex.size() == 7 ? Color::from_html(hex) : std::nullopt;
        if (!color) return fail("'" + hex + "' is not a colour #rrggbb");
        entries_.push_back({c, {color->r8(), color->g8(), color->b8(), 255}, name});
        // Slots hold the index plus one, taken after the push, so that 0 can mean no such colour.
        by_symbol_[static_cast<unsigned char>(c)] = static_cast<int>(entries_.size());
    }
    if (entries_.empty()) return fail("no colours");
    lighter_.assign(entries_.size(), -1);
    darker_.assign(entries_.size(), -1);
    for (const auto& [line_of_ramp, chars] : ramps) {
        // Sets the line number back, so that an error names the ramp's own line.
        number = line_of_ramp;
        for (const char c : chars)
            if (!has(c)) return fail(std::string("the ramp names '") + c + "', which is not a colour");
        // The first ramp that gives a colour a neighbour decides it.
        for (size_t i = 0; i + 1 < chars.size(); ++i) {
            // After "ramp abc", a later "ramp dbe" makes b the lighter step of d and the darker
            // step of e, but b itself keeps a and c.
            const int dark = by_symbol_[static_cast<unsigned char>(chars[i])] - 1;
            const int light = by_symbol_[static_cast<unsigned char>(chars[i + 1])] - 1;
            if (lighter_[static_cast<size_t>(dark)] < 0) lighter_[static_cast<size_t>(dark)] = light;
            if (darker_[static_cast<size_t>(light)] < 0) darker_[static_cast<size_t>(light)] = dark;
        }
    }
    return true;
}

// Opacity is ignored. Two entries may share an RGB value under different names; the first one then
// decides the ramp neighbours for both.
int Palette::index_of(Rgba c) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].color.r == c.r && entries_[i].color.g == c.g && entries_[i].color.b == c.b)
            return static_cast<int>(i);
    return -1;
}

Rgba Palette::step(Rgba c, const std::vector<int>& toward) const {
    const int i = index_of(c);
    if (i < 0 || toward.empty() || toward[static_cast<size_t>(i)] < 0) return c;
    return entries_[static_cast<size_t>(toward[static_cast<size_t>(i)])].color.with_alpha(c.a);
}

// The cast matters where char is signed: a byte above 127 would otherwise index before the start
// of the table.
bool Palette::has(char c) const { return by_symbol_[static_cast<unsigned char>(c)] != 0; }

std::optional<Rgba> Palette::color(char c) const {
    // '.' needs its own answer because parse refuses it as a symbol, so its slot stays 0.
    if (c == TRANSPARENT) return Rgba{};
    const int index = by_symbol_[static_cast<unsigned char>(c)];
    if (index == 0) return std::nullopt;
    return entries_[static_cast<size_t>(index - 1)].color;
}

Rgba Palette::operator[](const std::string& name) const {
    for (const auto& e : entries_)
        if (e.name == name) return e.color;
    return {255, 0, 255, 255};
}

bool Palette::has_name(const std::string& name) const {
    for (const auto& e : entries_)
        if (e.name == name) return true;
    return false;
}

bool Palette::contains(Rgba c) const { return index_of(c) >= 0; }

}  // namespace qm::art
