#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Vector2i.h"

namespace qm {

// What a glyph draws: a keyboard key (the layout's key code), a pad button number, or one of
// the pseudo-codes of the mouse and the pad's sticks and cross. Key codes and button numbers
// overlap (Tab is 9, the number of R3), so a binding always carries its kind.
struct GlyphBinding {
    enum class Kind { Key, PadButton, Pseudo };

    // The pseudo-codes.
    static constexpr int64_t KEY_LEFT_CLICK = -100;
    static constexpr int64_t KEY_RIGHT_CLICK = -101;
    static constexpr int64_t KEY_MIDDLE_CLICK = -102;
    static constexpr int64_t KEY_SCROLL_WHEEL = -103;
    static constexpr int64_t JOY_DPAD = -104;
    static constexpr int64_t JOY_ANALOG_L = -105;
    static constexpr int64_t JOY_ANALOG_R = -106;

    Kind kind = Kind::Key;
    int64_t code = '0';

    static GlyphBinding key(int64_t code) { return {Kind::Key, code}; }
    static GlyphBinding pad_button(int64_t code) { return {Kind::PadButton, code}; }
    static GlyphBinding pseudo(int64_t code) { return {Kind::Pseudo, code}; }
    bool operator==(const GlyphBinding&) const = default;
};

// The glyph atlas's table: where each key, mouse button and pad button is drawn, in the look
// of each kind of device, and how wide it is.
class InputGlyphTable {
public:
    // Device looks; the numbers are the glyph widgets' own.
    enum DeviceTypes { KEYBOARD = 0, PLAYSTATION = 1, XBOX = 2, SWITCH = 3 };
    enum class Width { Single, Medium, Long };

    struct Glyph {
        Vector2i cell;
        // Medium and long glyphs draw a second cell to the right of the first (or the given one).
        Width width = Width::Single;
        Vector2i second_cell{-1, -1};
    };

    static constexpr const char* kAtlas = "assets/ui/input_glyphs.png";
    static constexpr int kCell = 32;
    static constexpr Vector2i kSingleSize{32, 32};
    static constexpr Vector2i kMediumSize{48, 32};
    static constexpr Vector2i kLongSize{64, 32};

    // The glyph of `binding` in the look of `device`, or nothing for a binding with no entry.
    static std::optional<Glyph> lookup(const GlyphBinding& binding, DeviceTypes device);
    static Vector2i min_size(Width width);
};

}  // namespace qm
