#include "tools/art/Palette.h"

#include <sstream>

#include "engine/core/Color.h"

namespace qm::art {

bool Palette::parse(const std::string& text) {
    entries_.clear();
    by_symbol_.fill(0);
    error_.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        error_ = "palette line " + std::to_string(number) + ": " + why;
        entries_.clear();
        by_symbol_.fill(0);
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string symbol, hex, name;
        fields >> symbol >> hex >> name;
        if (symbol.size() != 1 || name.empty()) return fail("expected \"c #rrggbb name\"");
        const char c = symbol[0];
        if (c == TRANSPARENT) return fail("'.' is kept for transparent");
        if (has(c)) return fail(std::string("'") + c + "' is given twice");
        if (has_name(name)) return fail("the name '" + name + "' is given twice");
        const auto color = hex.size() == 7 ? Color::from_html(hex) : std::nullopt;
        if (!color) return fail("'" + hex + "' is not a colour #rrggbb");
        entries_.push_back({c, {color->r8(), color->g8(), color->b8(), 255}, name});
        by_symbol_[static_cast<unsigned char>(c)] = static_cast<int>(entries_.size());
    }
    if (entries_.empty()) return fail("no colours");
    return true;
}

bool Palette::has(char c) const { return by_symbol_[static_cast<unsigned char>(c)] != 0; }

std::optional<Rgba> Palette::color(char c) const {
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

bool Palette::contains(Rgba c) const {
    for (const auto& e : entries_)
        if (e.color.r == c.r && e.color.g == c.g && e.color.b == c.b) return true;
    return false;
}

}  // namespace qm::art
