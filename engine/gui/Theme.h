#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/gui/StyleBox.h"
#include "engine/gui/TextureRegion.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace qm {

// The look every control asks for by name: style boxes ("panel", "button_normal"...), colours
// ("font_color"...), pictures ("checkbox_on"...), numbers ("separation"...) and the font. A
// theme set on a control holds for it and everything below it; controls without one up
// their chain use the default theme. Names a theme lacks fall back to the flat skin's.
class Theme {
public:
    // The text size of the controls: readable at 1280 x 720.
    static constexpr int kDefaultFontSize = 16;

    // The flat pixel-art skin drawn from the game's palette, needing no files.
    static std::shared_ptr<Theme> make_flat();
    // The skin of the game's interface pictures in the data folder, the flat skin for any
    // picture that is missing.
    static std::shared_ptr<Theme> make_game_skin();
    // The theme of controls that have none; the game's skin unless another is set.
    static const std::shared_ptr<Theme>& get_default();
    static void set_default(std::shared_ptr<Theme> theme);

    void set_stylebox(const std::string& name, StyleBox box) { boxes_[name] = std::move(box); }
    const StyleBox& get_stylebox(const std::string& name) const;
    void set_color(const std::string& name, const Color& color) { colors_[name] = color; }
    Color get_color(const std::string& name) const;
    void set_texture(const std::string& name, TextureRegion texture) { textures_[name] = std::move(texture); }
    // Null texture when neither this theme nor the flat skin has one.
    const TextureRegion& get_texture(const std::string& name) const;
    void set_constant(const std::string& name, double value) { constants_[name] = value; }
    double get_constant(const std::string& name) const;

    int get_font_size() const { return font_size_; }
    void set_font_size(int size);
    // The game's font chain at the theme's size unless one is given.
    const std::shared_ptr<Font>& get_font() const;
    void set_font(std::shared_ptr<Font> font) { font_ = std::move(font); }

private:
    static const Theme& flat();

    std::map<std::string, StyleBox> boxes_;
    std::map<std::string, Color> colors_;
    std::map<std::string, TextureRegion> textures_;
    std::map<std::string, double> constants_;
    int font_size_ = kDefaultFontSize;
    mutable std::shared_ptr<Font> font_;
};

}  // namespace qm
