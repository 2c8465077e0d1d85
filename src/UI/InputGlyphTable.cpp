/*
 * Turns a binding (keyboard key, pad button or pseudo-code) and a device look into the cell of the
 * glyph atlas to draw. `lookup` branches on the binding's kind: keys go to `key_glyph`, pad
 * buttons to `pad_glyph`, and pseudo-codes to a switch of their own that hands the sticks and the
 * cross on to `pad_glyph`. A binding with no entry gives an empty optional, which callers have to
 * check. The tables are constant and no state is kept between calls.
 */
#include "UI/InputGlyphTable.h"

#include <SDL.h>

#include <array>
#include <string_view>

#include "engine/input/InputCodes.h"

namespace qm {

namespace {

using Glyph = InputGlyphTable::Glyph;
using Width = InputGlyphTable::Width;

// The cent sign's key code: layouts that have the key give its character.
constexpr int64_t kCentKey = 0xA2;

// One unbroken stretch of cells in an atlas row: the key at position n of `keys` is drawn at
// column `first_column` + n.
struct RowRun {
    int row;
    int first_column;
    std::string_view keys;
};

// The printable keys, by atlas row, from their first column on (a space skips a cell).
constexpr std::array<RowRun, 8> kRuns = {{
    {0, 30, "~!@"},
    {1, 27, "-+=_"},
    {2, 17, "qwertyuiop[]{}\\"},
    {3, 18, "asdfghjkl'\""},
    {4, 19, "zxcvbnm<"},
    {4, 28, "?/"},
    {5, 27, ".$%"},
    {6, 27, ","},
}};

// Letters are folded to lower case first, as the runs hold only those: 'E' becomes 'e', third in
// the run that starts at column 17 of row 2, so its cell is {19, 2}.
std::optional<Glyph> key_glyph(int64_t code) {
    if (code >= 'A' && code <= 'Z') code += 'a' - 'A';
    for (const RowRun& run : kRuns) {
        const size_t at = run.keys.find(static_cast<char>(code));
        // The search above sees only the low byte of the code, so the range test is what rejects
        // false hits: 0x161 would be cut down to 0x61 and pass for 'a'.
        if (code > 0 && code < 128 && at != std::string_view::npos) return Glyph{{run.first_column + static_cast<int>(at), run.row}};
    }
    switch (code) {
        case '>': return Glyph{{26, 4}};
        case SDLK_ESCAPE: return Glyph{{17, 0}};
        case SDLK_SPACE: return Glyph{{17, 4}};
        case SDLK_UP: return Glyph{{30, 4}};
        case SDLK_RIGHT: return Glyph{{31, 4}};
        case SDLK_DOWN: return Glyph{{32, 4}};
        case SDLK_LEFT: return Glyph{{33, 4}};
        case kCentKey: return Glyph{{31, 5}};
        case '(': return Glyph{{32, 5}};
        case ')': return Glyph{{33, 5}};
        case SDLK_TAB: return Glyph{{19, 5}, Width::Medium, {20, 5}};
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Glyph{{17, 7}, Width::Long, {18, 7}};
        default: break;
    }
    // SDL numbers F1 to F12 in sequence, so one subtraction finds the column: F1 is at 18 and F12
    // at 29, just before the run that starts at 30.
    if (code >= SDLK_F1 && code <= SDLK_F12) return Glyph{{18 + static_cast<int>(code - SDLK_F1), 0}};
    return std::nullopt;
}

struct PadEntry {
    int64_t code;
    Vector2i xbox;
    Vector2i playstation;
    Vector2i nintendo;
};

// Button numbers and the stick pseudo-codes; the Xbox look is also the keyboard's.
constexpr std::array<PadEntry, 15> kPad = {{
    {JOY_BUTTON_LEFT, {15, 0}, {21, 16}, {16, 0}},
    {JOY_BUTTON_TOP, {16, 0}, {17, 16}, {15, 0}},
    {JOY_BUTTON_RIGHT, {14, 0}, {19, 16}, {13, 0}},
    {JOY_BUTTON_BOTTOM, {13, 0}, {23, 16}, {14, 0}},
    {JOY_BUTTON_SELECT, {20, 20}, {21, 22}, {13, 20}},
    {JOY_BUTTON_START, {21, 20}, {20, 22}, {14, 20}},
    {JOY_BUTTON_R, {16, 18}, {16, 18}, {16, 18}},
    {JOY_BUTTON_L, {15, 18}, {15, 18}, {15, 18}},
    {JOY_BUTTON_R2, {16, 16}, {16, 16}, {14, 18}},
    {JOY_BUTTON_L2, {16, 15}, {16, 15}, {13, 18}},
    {JOY_BUTTON_R3, {16, 14}, {16, 14}, {16, 14}},
    {JOY_BUTTON_L3, {16, 12}, {16, 12}, {16, 12}},
    {GlyphBinding::JOY_ANALOG_L, {15, 12}, {15, 12}, {15, 12}},
    {GlyphBinding::JOY_ANALOG_R, {15, 14}, {15, 14}, {15, 14}},
    {GlyphBinding::JOY_DPAD, {0, 7}, {0, 7}, {0, 11}},
}};

// The first entry with the code decides. `KEYBOARD` and `XBOX` both take the default branch.
std::optional<Glyph> pad_glyph(int64_t code, InputGlyphTable::DeviceTypes device) {
    for (const PadEntry& entry : kPad) {
        if (entry.code != code) continue;
        switch (device) {
            case InputGlyphTable::PLAYSTATION: return Glyph{entry.playstation};
            case InputGlyphTable::SWITCH: return Glyph{entry.nintendo};
            default: return Glyph{entry.xbox};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<InputGlyphTable::Glyph> InputGlyphTable::lookup(const GlyphBinding& binding, DeviceTypes device) {
    switch (binding.kind) {
        case GlyphBinding::Kind::Key: return key_glyph(binding.code);
        case GlyphBinding::Kind::PadButton:
            // The pseudo-codes are no button numbers.
            return binding.code >= 0 ? pad_glyph(binding.code, device) : std::nullopt;
        // Leaves the switch for the one below, which is reached by pseudo-codes alone; the other
        // two kinds have returned by then.
        case GlyphBinding::Kind::Pseudo: break;
    }
    switch (binding.code) {
        case GlyphBinding::KEY_LEFT_CLICK: return Glyph{{9, 2}};
        case GlyphBinding::KEY_RIGHT_CLICK: return Glyph{{10, 2}};
        case GlyphBinding::KEY_MIDDLE_CLICK: return Glyph{{11, 2}};
        case GlyphBinding::KEY_SCROLL_WHEEL: return Glyph{{14, 2}};
        case GlyphBinding::JOY_DPAD:
            // The keyboard shows the Left and Right arrow keys.
            if (device == KEYBOARD) return Glyph{{33, 4}, Width::Long, {31, 4}};
            return pad_glyph(binding.code, device);
        case GlyphBinding::JOY_ANALOG_L:
        case GlyphBinding::JOY_ANALOG_R: return pad_glyph(binding.code, device);
        default: return std::nullopt;
    }
}

// The least size a widget needs for a glyph of this width; an unlisted value counts as single.
Vector2i InputGlyphTable::min_size(Width width) {
    switch (width) {
        case Width::Medium: return kMediumSize;
        case Width::Long: return kLongSize;
        default: return kSingleSize;
    }
}

}  // namespace qm
