#pragma once
#include <memory>
#include <string>

#include "UI/ClosableWindow.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

class ColorRect;
class ScrollContainer;
class Timer;
class Tween;
class TutorialMenu;

// The tutorial panels: the first time the player meets a tool or a situation a panel pops in
// over the dimmed, paused island. Each type shows once per save (the story keeps the passed
// list), none unforced while the player has switched tutorials off, and an unforced panel stays
// for `kMinimalShowSeconds` before it can be closed. The singleton is the node "Tutorial".
class Tutorial : public CanvasLayer, public ClosableWindow {
public:
    // Stored in saves: the numbers never change.
    enum Types {
        CONTROLS = 0,
        HOE = 1,
        AXE = 2,
        WATERING_CAN = 3,
        PLANTING = 4,
        ENERGY = 5,
        SLEEPING = 6,
        PICKAXE = 7,
        FISHING = 8,
        WELCOME = 9,
        DRESSER = 10,
    };
    static constexpr int kTypeCount = DRESSER + 1;

    static constexpr const char* kName = "Tutorial";
    static constexpr const char* kGate = "Tutorial";
    static constexpr const char* kSetting = "tutorials";
    // Above the HUD, the popups (105) and the notices (108); below the controls screen's
    // overlay (110), the console (126) and the screen cover (129).
    static constexpr int kLayer = 109;
    static constexpr double kBackdropAlpha = 0.6;
    static constexpr double kFadeSeconds = 0.3;
    // The window grows from and shrinks to this share of its size.
    static constexpr double kSmallScale = 0.25;
    // Long enough to read the title before a hurried press closes the panel.
    static constexpr double kMinimalShowSeconds = 1.5;

    Tutorial();
    ~Tutorial() override;

    void _input(InputEvent& event) override;
    void _process(double delta) override;

    // Opens the panel of `type` when the rules allow; `force` shows it also when tutorials are
    // off or it was seen, and without the minimal show time.
    void ui_show(Types type = CONTROLS, bool force = false);
    void ui_hide();

    bool active = false;
    bool is_window_open() const override { return active; }
    void close_window() override { ui_hide(); }

    TutorialMenu* tutorial_menu() const { return tutorial_menu_; }
    ScrollContainer* scroll_panel() const { return scroll_panel_; }
    Timer* minimal_show_timer() const { return minimal_show_; }
    ColorRect* backdrop() const { return backdrop_; }
    // The windows still fading out.
    int closing_count() const { return closing_; }

    // The panel's name of a type ("Hoe", "WateringCan", ...), "" outside the table.
    static const char* panel_name(Types type);

private:
    void animate_backdrop(double alpha);
    void finish_closing(TutorialMenu* closed);

    ColorRect* backdrop_ = nullptr;
    TutorialMenu* tutorial_menu_ = nullptr;
    ScrollContainer* scroll_panel_ = nullptr;
    Timer* minimal_show_ = nullptr;
    std::shared_ptr<Tween> backdrop_tween_;
    std::string replaced_gate_;
    int closing_ = 0;
};

}  // namespace qm
