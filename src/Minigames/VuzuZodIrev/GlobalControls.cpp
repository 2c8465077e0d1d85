/*
 * Lays out a row of icon buttons in the bottom right corner and turns their presses into changes
 * to the scene tree, the settings window or the player. The constructor builds the nodes, then
 * _ready connects them and takes over the tree's current time scale. The speed and pause handlers
 * change that scale through set_time_scale, which keeps the stored value, the tree and the label
 * in step. The bar goes on processing while the tree is paused, or the pause button could not end
 * its own pause.
 */
#include "Minigames/VuzuZodIrev/GlobalControls.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/ArenaUi.h"
#include "Minigames/VuzuZodIrev/Player.h"
#include "UI/Settings.h"
#include "UI/SettingsWindow.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/LabelControl.h"
#include "engine/render/Sprite.h"

namespace qm::vuzuzodirev {

namespace {
void click() {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->click();
}
}  // namespace

GlobalControls::GlobalControls() : Control("GlobalControls") {
    set_process_mode(ProcessMode::Always);
    set_position({ArenaUi::kScreenWidth - 24.0 - kButtonSide, ArenaUi::kScreenHeight - 24.0 - kButtonSide});
    set_size({kButtonSide, kButtonSide});
    auto icon_button = [](Control* parent, const char* name, int icon, double x) {
        auto* b = parent->add_child(std::make_unique<Button>(name));
        b->set_position({x, 0.0});
        b->set_size({kButtonSide, kButtonSide});
        // Without a focus mode the buttons stay out of keyboard navigation, so a press leaves the
        // focus where it was.
        b->set_focus_mode(FocusMode::None);
        Sprite* s = b->add_child(ArenaUi::sprite("Icon", ArenaUi::kControlsSheet, 5, 1, icon));
        s->set_position({kButtonSide / 2.0, kButtonSide / 2.0});
        s->set_scale({1.5, 1.5});
        return b;
    };
    codex_ = icon_button(this, "CodexButton", MENU, 0.0);
    debug_ = add_child(std::make_unique<Control>("DebugControls"));
    // With a side of 56 this is x = -380. The label takes the first 80 units and the four buttons
    // start at 90 and step by 64, so the last ends at -42, short of the menu button at 0.
    debug_->set_position({-5.0 * (kButtonSide + 8.0) - 60.0, 0.0});
    scale_label_ = debug_->add_child(ArenaUi::label("TimeScaleLabel", 24));
    scale_label_->set_size({80.0, kButtonSide});
    scale_label_->set_valign(VerticalAlignment::Center);
    const char* names[4]{"SpeedDown", "Pause", "SpeedUp", "HP"};
    const int icons[4]{SPEED_DOWN, PAUSE, SPEED_UP, HEALTH};
    for (int i = 0; i < 4; ++i) icon_button(debug_, names[i], icons[i], 90.0 + i * (kButtonSide + 8.0));
}

void GlobalControls::_ready() {
    Control::_ready();
    codex_->pressed.connect(this, [this] { _on_CodexButton_pressed(); });
    // Finds a debug button by the name the constructor gave it, so the two name lists must agree;
    // a child that is not a BaseButton is left unconnected.
    auto wire = [this](const char* name, void (GlobalControls::*handler)()) {
        if (auto* b = dynamic_cast<BaseButton*>(debug_->get_node(name)))
            b->pressed.connect(this, [this, handler] { (this->*handler)(); });
    };
    wire("SpeedDown", &GlobalControls::_on_SpeedDown_pressed);
    wire("Pause", &GlobalControls::_on_Pause_pressed);
    wire("SpeedUp", &GlobalControls::_on_SpeedUp_pressed);
    wire("HP", &GlobalControls::_on_HP_pressed);
    show();
    debug_->set_visible(ProjectSettings::is_debug_build());
    // The scale stays as it was set, also from an earlier trip.
    if (SceneTree* tree = get_tree()) time_scale_ = tree->get_time_scale();
    show_scale();
}

void GlobalControls::show_scale() {
    char text[16];
    std::snprintf(text, sizeof text, "%.2fX", time_scale_);
    std::string shown = text;
    // "0.75X", "1X", "2.25X": no trailing zeros.
    while (shown.size() > 2 && shown[shown.size() - 2] == '0') shown.erase(shown.size() - 2, 1);
    // "1.00X" loses both zeros in the loop and arrives here as "1.X", so the point goes too;
    // "0.50X" stops at "0.5X" and keeps it.
    if (shown.size() > 2 && shown[shown.size() - 2] == '.') shown.erase(shown.size() - 2, 1);
    scale_label_->set_text(shown);
}

void GlobalControls::set_time_scale(double scale) {
    time_scale_ = std::clamp(scale, kMinScale, kMaxScale);
    if (SceneTree* tree = get_tree()) tree->set_time_scale(time_scale_);
    show_scale();
}

void GlobalControls::_on_CodexButton_pressed() {
    click();
    if (Settings* settings = singleton<Settings>())
        if (SettingsWindow* window = settings->window()) window->ui_show();
}

void GlobalControls::_on_SpeedDown_pressed() {
    click();
    // Steps are a quarter up to 1 and a whole above it: 3 goes to 2, 1 to 0.75. From 0.25 the
    // result is 0, which the clamp lifts back to 0.25, so time never stands still this way.
    set_time_scale(time_scale_ - (time_scale_ <= 1.0 ? 0.25 : 1.0));
}

void GlobalControls::_on_SpeedUp_pressed() {
    click();
    set_time_scale(time_scale_ + 1.0);
}

void GlobalControls::_on_Pause_pressed() {
    click();
    // Runs on pausing and on resuming alike, so a speed chosen earlier is dropped and play resumes
    // at 1.
    set_time_scale(1.0);
    if (SceneTree* tree = get_tree()) tree->set_paused(!tree->is_paused());
}

void GlobalControls::_on_HP_pressed() {
    click();
    SceneTree* tree = get_tree();
    auto* player = tree ? dynamic_cast<Player*>(tree->get_first_node_in_group(Player::kGroup)) : nullptr;
    if (!player) return;
    // The maximum goes up first because the next line reads it back as the new health.
    player->stats()->max_health += kHealthBoost;
    player->stats()->set_health(player->stats()->max_health);
}

}  // namespace qm::vuzuzodirev
