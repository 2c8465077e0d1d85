/*
 * Builds the two built-in skins and answers lookups of styles by name. The flat skin is made
 * wholly in code; the game skin starts as a copy of it and replaces entries for the pictures found
 * in the data folder. A lookup tries the theme's own map, then the shared flat skin, then a fixed
 * last resort, so a caller gets a usable value for any name. The default theme is built at its
 * first request and kept in one global pointer.
 */
#include "engine/gui/Theme.h"

#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

// The palette colours the flat skin paints with (assets/art/palette.txt).
constexpr Color kOutline{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
constexpr Color kShade{0x45 / 255.0, 0x34 / 255.0, 0x4f / 255.0};
constexpr Color kStoneDark{0x6b / 255.0, 0x5a / 255.0, 0x73 / 255.0};
constexpr Color kStone{0x96 / 255.0, 0x8a / 255.0, 0x9c / 255.0};
constexpr Color kStoneLight{0xc9 / 255.0, 0xc0 / 255.0, 0xc4 / 255.0};
constexpr Color kCream{0xf6 / 255.0, 0xf0 / 255.0, 0xe4 / 255.0};
constexpr Color kBark{0x74 / 255.0, 0x46 / 255.0, 0x3a / 255.0};
constexpr Color kWood{0xa1 / 255.0, 0x6a / 255.0, 0x4a / 255.0};
constexpr Color kWoodLight{0xcc / 255.0, 0x93 / 255.0, 0x5e / 255.0};
constexpr Color kSand{0xe8 / 255.0, 0xc9 / 255.0, 0x8e / 255.0};
constexpr Color kSandLight{0xf5 / 255.0, 0xe3 / 255.0, 0xb5 / 255.0};
constexpr Color kLeaf{0x3e / 255.0, 0x7d / 255.0, 0x47 / 255.0};
constexpr Color kGrass{0x63 / 255.0, 0xa6 / 255.0, 0x4c / 255.0};
constexpr Color kGrassLight{0x97 / 255.0, 0xcc / 255.0, 0x5a / 255.0};
constexpr Color kWater{0x1f / 255.0, 0x63 / 255.0, 0x82 / 255.0};
constexpr Color kFoamTeal{0x66 / 255.0, 0xc7 / 255.0, 0xc2 / 255.0};
constexpr Color kYellow{0xf3 / 255.0, 0xcf / 255.0, 0x4e / 255.0};
// Alpha 0: used for the see-through pixels of painted pictures and for the parts of a flat box
// that should not show.
constexpr Color kClear{0, 0, 0, 0};

// Room between a box's border and what it holds, in canvas pixels.
constexpr double kPanelPadding = 6.0;
constexpr double kButtonPadding = 4.0;
constexpr double kFieldPadding = 3.0;
// The skin's nine-slice borders (docs/art.md).
constexpr double kPanelBorder = 16.0;
constexpr double kButtonBorder = 4.0;
constexpr double kSliderTrackBorder = 3.0;
constexpr double kTabBorder = 4.0;
constexpr double kSkinPanelPadding = 10.0;

// A small picture painted from a pixel map: '#' outline, 'o' fill, 'x' mark, '.' clear.
TextureRegion paint(const char* const* rows, int w, int h, const Color& fill, const Color& mark) {
    // The map must hold at least h rows of w characters, since nothing here checks the bounds. A
    // character other than the three marks becomes clear.
    auto texture = Texture::create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const char c = rows[y][x];
            texture->set_pixel(x, y, c == '#' ? kOutline : c == 'o' ? fill : c == 'x' ? mark : kClear);
        }
    }
    return {texture, {0, 0, static_cast<double>(w), static_cast<double>(h)}};
}

// Sixteen rows of sixteen, with the same outline as kCheckOn, so toggling a check box does not
// shift its frame.
const char* const kCheckOff[] = {
    "................", "................", "..############..", ".#oooooooooooo#.", ".#oooooooooooo#.",
    ".#oooooooooooo#.", ".#oooooooooooo#.", ".#oooooooooooo#.", ".#oooooooooooo#.", ".#oooooooooooo#.",
    ".#oooooooooooo#.", ".#oooooooooooo#.", ".#oooooooooooo#.", ".#oooooooooooo#.", "..############..",
    "................",
};
const char* const kCheckOn[] = {
    "................", "................", "..############..", ".#oooooooooooo#.", ".#oooooooooxxo#.",
    ".#ooooooooxxxo#.", ".#oooooooxxxoo#.", ".#oxxooooxxxoo#.", ".#oxxxooxxxooo#.", ".#ooxxxxxxoooo#.",
    ".#oooxxxxooooo#.", ".#ooooxxoooooo#.", ".#oooooooooooo#.", ".#oooooooooooo#.", "..############..",
    "................",
};
// Eight wide and twelve high; the size passed to paint() has to agree with this.
const char* const kKnob[] = {
    ".######.", "#oooooo#", "#oooooo#", "#oooooo#", "#oooooo#", "#oxxxxo#",
    "#oooooo#", "#oxxxxo#", "#oooooo#", "#oooooo#", "#oooooo#", ".######.",
};

// Null until get_default() first needs it, or until set_default() puts a theme here.
std::shared_ptr<Theme> g_default;

// A picture of the data folder, or null (without a logged line) when it is not there.
std::shared_ptr<Texture> skin_picture(const std::string& path) {
    // With an error code, exists() reports a failure as false instead of throwing, so an
    // unreadable path counts as a missing picture.
    std::error_code ec;
    if (!std::filesystem::exists(Paths::resolve_data(path), ec)) return nullptr;
    return TextureCache::instance().get(path);
}

}  // namespace

// Each call makes a fresh theme, which the caller may change without touching the shared one
// behind flat(). Names set here are the ones other themes can fall back to, so a new name that
// controls ask for belongs here too.
std::shared_ptr<Theme> Theme::make_flat() {
    auto t = std::make_shared<Theme>();
    t->set_stylebox("panel", StyleBox::flat(kSandLight, kOutline, kCream, kSand, kPanelPadding));
    t->set_stylebox("popup", StyleBox::flat(kSandLight, kOutline, kCream, kSand, kButtonPadding));
    t->set_stylebox("button_normal", StyleBox::flat(kWoodLight, kOutline, kSand, kWood, kButtonPadding));
    t->set_stylebox("button_hover", StyleBox::flat(kSand, kOutline, kSandLight, kWoodLight, kButtonPadding));
    // The light and dark edge tones trade places compared with button_normal, which makes the face
    // look pushed in.
    t->set_stylebox("button_pressed", StyleBox::flat(kWood, kOutline, kBark, kWoodLight, kButtonPadding));
    t->set_stylebox("button_disabled", StyleBox::flat(kStoneLight, kStone, kCream, kStone, kButtonPadding));
    t->set_stylebox("line_edit", StyleBox::flat(kCream, kOutline, kClear, kSandLight, kFieldPadding));
    t->set_stylebox("progress_background", StyleBox::flat(kShade, kOutline, kClear, kClear, 1.0));
    t->set_stylebox("progress_fill", StyleBox::flat(kGrass, kClear, kGrassLight, kLeaf, 0.0));
    t->set_stylebox("slider_track", StyleBox::flat(kStoneDark, kOutline, kShade, kStone, 0.0));
    t->set_stylebox("scroll_track", StyleBox::flat(kSand, kClear, kClear, kClear, 0.0));
    t->set_stylebox("scroll_grabber", StyleBox::flat(kWood, kOutline, kWoodLight, kBark, 0.0));
    t->set_stylebox("tab_active", StyleBox::flat(kSandLight, kOutline, kCream, kSandLight, kButtonPadding));
    t->set_stylebox("tab_inactive", StyleBox::flat(kSand, kOutline, kSandLight, kWoodLight, kButtonPadding));
    t->set_color("font_color", kOutline);
    // Text of a disabled button, on its stone face.
    t->set_color("font_color_disabled", kShade);
    // Text of a disabled control drawn straight on a panel or field (check rows, read-only
    // fields): greyed, yet still readable on sand and cream.
    t->set_color("font_color_muted", kStoneDark);
    // Pictures of disabled controls (check boxes, slider knobs) are multiplied by it.
    t->set_color("disabled_tint", kStoneLight);
    t->set_color("font_color_light", kCream);
    t->set_color("font_outline_color", kOutline);
    t->set_color("link_color", kWater);
    t->set_color("focus_color", kYellow);
    t->set_color("focus_edge_color", kOutline);
    t->set_color("caret_color", kOutline);
    t->set_color("selection_color", kFoamTeal);
    t->set_color("placeholder_color", kStone);
    t->set_color("item_hover", kSand);
    // The off map has no 'x' pixels, so its mark colour has no effect; cream merely fills the
    // parameter.
    t->set_texture("checkbox_off", paint(kCheckOff, 16, 16, kCream, kCream));
    t->set_texture("checkbox_on", paint(kCheckOn, 16, 16, kCream, kLeaf));
    t->set_texture("slider_knob", paint(kKnob, 8, 12, kWoodLight, kWood));
    t->set_constant("separation", 4.0);
    t->set_constant("h_separation", 4.0);
    t->set_constant("v_separation", 4.0);
    t->set_constant("check_separation", 4.0);
    t->set_constant("scroll_bar_width", 6.0);
    t->set_constant("slider_height", 12.0);
    t->set_constant("progress_height", 10.0);
    t->set_constant("caret_width", 1.0);
    return t;
}

// Each picture is looked up on its own, so a missing file leaves just its own entries flat and the
// rest of the skin still applies.
std::shared_ptr<Theme> Theme::make_game_skin() {
    auto t = make_flat();
    if (auto panel = skin_picture("assets/ui/panel.png")) {
        const NinePatchMargins m{kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder};
        const Rect2 whole{{}, panel->get_size()};
        t->set_stylebox("panel", StyleBox::textured(panel, whole, m, kSkinPanelPadding));
        // Popups share the panel's picture and also its wider padding: 10 here against 4 in the
        // flat skin.
        t->set_stylebox("popup", StyleBox::textured(panel, whole, m, kSkinPanelPadding));
    }
    if (auto button = skin_picture("assets/ui/button.png")) {
        const NinePatchMargins m{kButtonBorder, kButtonBorder, kButtonBorder, kButtonBorder};
        // The order must follow the frames in the picture, as frame i becomes the box of
        // states[i].
        const char* states[] = {"button_normal", "button_hover", "button_pressed", "button_disabled"};
        for (int i = 0; i < 4; ++i) {
            t->set_stylebox(states[i], StyleBox::textured(button, button->frame_region(1, 4, i), m, kButtonPadding));
        }
    }
    if (auto check = skin_picture("assets/ui/checkbox.png")) {
        // Frame 0 is the empty box and frame 1 the checked one. Both regions share one texture.
        t->set_texture("checkbox_off", {check, check->frame_region(2, 1, 0)});
        t->set_texture("checkbox_on", {check, check->frame_region(2, 1, 1)});
    }
    if (auto track = skin_picture("assets/ui/slider_track.png")) {
        const NinePatchMargins m{kSliderTrackBorder, kSliderTrackBorder, kSliderTrackBorder, kSliderTrackBorder};
        t->set_stylebox("slider_track", StyleBox::textured(track, {{}, track->get_size()}, m, 0.0));
    }
    if (auto knob = skin_picture("assets/ui/slider_knob.png")) t->set_texture("slider_knob", {knob, {{}, knob->get_size()}});
    if (auto tabs = skin_picture("assets/ui/tabs.png")) {
        const NinePatchMargins m{kTabBorder, kTabBorder, kTabBorder, kTabBorder};
        // As with the check box, frame 0 is the resting state and frame 1 the active one.
        t->set_stylebox("tab_inactive", StyleBox::textured(tabs, tabs->frame_region(2, 1, 0), m, kButtonPadding));
        t->set_stylebox("tab_active", StyleBox::textured(tabs, tabs->frame_region(2, 1, 1), m, kButtonPadding));
    }
    return t;
}

const std::shared_ptr<Theme>& Theme::get_default() {
    // Made on demand, because the skin loads textures. Setting a null default brings the game skin
    // back at the next call.
    if (!g_default) g_default = make_game_skin();
    return g_default;
}

// get_default() hands out a reference to this very pointer, so references taken earlier see the
// new theme too. Code that must keep the old one has to copy the shared pointer.
void Theme::set_default(std::shared_ptr<Theme> theme) { g_default = std::move(theme); }

// Built once and separate from the default theme, so set_default() does not change what missing
// names fall back to.
const Theme& Theme::flat() {
    static const std::shared_ptr<Theme> theme = make_flat();
    return *theme;
}

const StyleBox& Theme::get_stylebox(const std::string& name) const {
    if (auto it = boxes_.find(name); it != boxes_.end()) return it->second;
    // The test ends the recursion: the flat skin asking itself again would never return.
    if (this != &flat()) return flat().get_stylebox(name);
    // Static, since the method returns a reference that has to outlive the call.
    static const StyleBox empty;
    return empty;
}

Color Theme::get_color(const std::string& name) const {
    if (auto it = colors_.find(name); it != colors_.end()) return it->second;
    if (this != &flat()) return flat().get_color(name);
    // An unknown colour comes out as the dark outline colour, so text drawn with it still shows.
    return kOutline;
}

const TextureRegion& Theme::get_texture(const std::string& name) const {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    if (this != &flat()) return flat().get_texture(name);
    static const TextureRegion none;
    return none;
}

double Theme::get_constant(const std::string& name) const {
    if (auto it = constants_.find(name); it != constants_.end()) return it->second;
    if (this != &flat()) return flat().get_constant(name);
    // An unknown number is 0, the same as one set to 0; a caller cannot tell the two apart.
    return 0.0;
}

void Theme::set_font_size(int size) {
    if (size == font_size_) return;
    font_size_ = size;
    // Dropped so that get_font() makes one of the new size. This also drops a font given by
    // set_font(), so set the size first and the font after it.
    font_.reset();
}

const std::shared_ptr<Font>& Theme::get_font() const {
    // Fetched at first use and kept, which is why font_ is mutable: the getter is const.
    if (!font_) font_ = Font::get_default(font_size_);
    return font_;
}

}  // namespace qm
