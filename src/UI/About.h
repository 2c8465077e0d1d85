#pragma once
#include <memory>

#include "engine/render/CanvasLayer.h"

namespace qm {

class Button;
class PanelContainer;
class RichTextLabel;
class ScrollContainer;
class Tween;

// The About box, a global singleton any screen can open (and the one the system's About menu
// item opens): the game's credits and version, links to the terms and the privacy notice, and
// Close. It pauses the game while open.
class About : public CanvasLayer {
public:
    static constexpr const char* kName = "About";
    static constexpr const char* kTextKey = "ABOUT_TEXT";
    static constexpr double scroll_speed = 750.0;
    // Above the menus and the pickers.
    static constexpr int kLayer = 95;
    static constexpr Vector2 kPanelSize{640.0, 500.0};
    static constexpr double kStickThreshold = 0.5;

    About();

    void _ready() override;
    void _process(double delta) override;

    void ui_show();
    void ui_hide();
    bool is_open() const { return open_; }

    void _on_Terms_button_down();
    void _on_Privacy_button_down();
    void _on_Label_meta_clicked(const std::string& address);

    RichTextLabel* label() const { return label_; }
    ScrollContainer* scroll() const { return scroll_; }
    PanelContainer* panel() const { return panel_; }
    Button* close_button() const { return close_; }
    Button* terms_button() const { return terms_; }
    Button* privacy_button() const { return privacy_; }

private:
    // The credits and version in the current language.
    void show_text();

    PanelContainer* panel_ = nullptr;
    ScrollContainer* scroll_ = nullptr;
    RichTextLabel* label_ = nullptr;
    Button* terms_ = nullptr;
    Button* privacy_ = nullptr;
    Button* close_ = nullptr;
    std::shared_ptr<Tween> pop_;
    bool open_ = false;
};

}  // namespace qm
