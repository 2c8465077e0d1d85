#pragma once
#include <memory>
#include <string>
#include <vector>

#include "UI/ClosableWindow.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

class Button;
class ColorRect;
class Controls;
class PanelContainer;
class ScrollContainer;
class Tween;

// The tutorial panels as far as they are built: the CONTROLS panel, the controls screen with
// its Remap and Reset buttons in a window over the paused game, is shown on every request;
// the other panels are only noted in the order they are asked for. The singleton is the node
// "Tutorial".
class Tutorial : public CanvasLayer, public ClosableWindow {
public:
    static constexpr const char* kName = "Tutorial";
    static constexpr const char* kControlsPanel = "CONTROLS";
    static constexpr const char* kGate = "Tutorial";
    static constexpr int kLayer = 102;
    static constexpr Vector2 kPanelSize{760.0, 560.0};
    static constexpr double kBackdropAlpha = 0.6;
    static constexpr double scroll_speed = 750.0;
    static constexpr double kStickThreshold = 0.5;

    Tutorial();
    ~Tutorial() override;

    void _input(InputEvent& event) override;
    void _process(double delta) override;

    // Asks for the panel named `panel` ("CONTROLS", "ENERGY", "PLANTING", "DRESSER", ...). A
    // request while a panel is open is dropped.
    void ui_show(const std::string& panel);
    void ui_hide();
    const std::vector<std::string>& get_requested() const { return requested_; }

    bool active = false;
    bool is_window_open() const override { return active; }
    void close_window() override { ui_hide(); }

    Controls* controls() const;
    Button* close_button() const;
    PanelContainer* window() const { return window_; }

private:
    void open_controls();

    std::vector<std::string> requested_;
    ColorRect* backdrop_ = nullptr;
    PanelContainer* window_ = nullptr;
    ScrollContainer* scroll_panel_ = nullptr;
    std::shared_ptr<Tween> tween_;
};

}  // namespace qm
