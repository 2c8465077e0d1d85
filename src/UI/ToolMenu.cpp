/*
 * Runs the tool wheel from input to the chosen tool. Page keys, the mouse wheel, button presses
 * and the object ahead all end in select_tool, which marks the button, folds the wheel unless
 * prevent_hide is set and emits tool_changed. show_menu and hide_menu share active and tween_, and
 * _input drops events while that tween runs. A single entry in disabled_ stops both stepping and
 * guessing, while the gauge on the watering can's button is the store of the water level. _ready
 * must run before the wheel opens, since it sets num, on which the button positions depend.
 */
#include "UI/ToolMenu.h"

#include <algorithm>
#include <cmath>

#include "Actor/Player.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "UI/Tutorial.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/Control.h"
#include "engine/gui/TextureButton.h"
#include "engine/gui/TextureProgress.h"
#include "engine/input/Input.h"
#include "engine/input/InputCodes.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventMouseMotion.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

constexpr Color kPressedTint{1.0, 0.92, 0.55, 1.0};
constexpr Color kPlainTint{1.0, 1.0, 1.0, 1.0};
constexpr Vector2 kGaugeOffset{12.0, -4.0};
constexpr Vector2 kGaugeSize{8.0, 24.0};
constexpr Vector2 kGaugeScale{0.5, 0.5};

}  // namespace

// The node tree is complete once the constructor ends, so buttons and the water level can be
// reached before _ready. Locks set that early do not last, because _ready calls set_disabled
// itself.
ToolMenu::ToolMenu() : Node2D("ToolMenu") {
    set_position(kWheelOffset);
    buttons_ = add_child(std::make_unique<Control>("Buttons"));
    const auto icons = TextureCache::instance().get(kIcons);
    for (size_t k = 0; k < kButtonNames.size(); ++k) {
        auto* button = buttons_->add_child(std::make_unique<TextureButton>(kButtonNames[k]));
        const int tool = tools_circle[k];
        if (icons) {
            // The icons lie in one row, so the pickaxe, frame 3, is cut from x = 48. Without the
            // sheet the buttons still exist and work, just without a picture.
            const Rect2 region{icon_frame(tool) * kButtonSize, 0.0, kButtonSize, kButtonSize};
            button->set_normal_texture(TextureRegion(icons, region));
        }
        button->set_size({kButtonSize, kButtonSize});
        // The pivot is the button's middle, so the scaling in show_menu and hide_menu keeps each
        // icon centred on its path.
        button->set_pivot_offset({kButtonSize / 2.0, kButtonSize / 2.0});
        button->set_toggle_mode(true);
        button->set_focus_mode(FocusMode::All);
        button_nodes_[k] = button;
    }
    // The gauge is a child of the can's button, so it moves, scales and hides with it and needs no
    // animation of its own.
    auto* can = button_nodes_[static_cast<size_t>(button_index(WATERING_CAN))];
    water_level_ = can->add_child(std::make_unique<TextureProgress>("WaterLevel"));
    water_level_->set_min(0.0);
    water_level_->set_max(kMaxWater);
    water_level_->set_step(0.0);
    water_level_->set_value(kMaxWater);
    water_level_->set_fill_mode(TextureProgress::Fill::BottomToTop);
    water_level_->set_position(kGaugeOffset);
    water_level_->set_size(kGaugeSize);
    water_level_->set_scale(kGaugeScale);
    if (const auto gauge = TextureCache::instance().get(kWaterGauge)) {
        // The gauge picture holds two 8 x 24 frames side by side: the background at x = 0 and the
        // filling at x = 8.
        water_level_->set_under_texture(TextureRegion(gauge, {0.0, 0.0, kGaugeSize.x, kGaugeSize.y}));
        water_level_->set_progress_texture(TextureRegion(gauge, {kGaugeSize.x, 0.0, kGaugeSize.x, kGaugeSize.y}));
    }
    wheel_timer_ = add_child(std::make_unique<Timer>("WheelTimer", kWheelSeconds, true));
    scroll_hold_timer_ = add_child(std::make_unique<Timer>("ScrolHoldlTimer", kScrollHoldSeconds, true));
    tutorial_timer_ = add_child(std::make_unique<Timer>("TutorialTimer", kTutorialSeconds, true));
    tutorial_timer2_ = add_child(std::make_unique<Timer>("TutorialTimer2", kTutorialSeconds2, true));
}

ToolMenu::~ToolMenu() {
    // The tween's setters hold raw button pointers, so it must not run on once the buttons are
    // gone.
    if (tween_) tween_->kill();
}

// The icon of each tool in the icon sheet (hand, hoe, axe, pickaxe, can, rod).
int ToolMenu::icon_frame(int tool) {
    switch (tool) {
        case HOE: return 1;
        case AXE: return 2;
        case PICKAXE: return 3;
        case WATERING_CAN: return 4;
        case FISHING_ROD: return 5;
        default: return 0;
    }
}

// Tool numbers are not wheel positions: WATERING_CAN is 2 but sits at index 5. An unknown tool
// gives index 0, the hand, so the result can index button_nodes_ without a check.
int ToolMenu::button_index(int tool) {
    for (size_t k = 0; k < tools_circle.size(); ++k) {
        if (tools_circle[k] == tool) return static_cast<int>(k);
    }
    return 0;
}

TextureButton* ToolMenu::get_button(int tool) const { return button_nodes_[static_cast<size_t>(button_index(tool))]; }

// Null when the parent is not a Player; callers check for that and carry on without one.
Player* ToolMenu::player() const { return dynamic_cast<Player*>(get_parent()); }

bool ToolMenu::is_tweening() const { return tween_ && tween_->is_running(); }

// Gives the top left corner of a button on the open wheel, relative to the wheel's centre. The
// quarter turn taken off puts index 0 at the top: with radius 18 its centre is (0, -18) and its
// corner (-8, -26), while index 3 of 6 lands opposite at (-8, 10). The max keeps the division
// valid while num is still 0.
Vector2 ToolMenu::fanned_position(int index) const {
    const double angle = 2.0 * M_PI * index / std::max(1, num) - M_PI / 2.0;
    const Vector2 rest{-kButtonSize / 2.0, -kButtonSize / 2.0};
    return rest + Vector2{std::cos(angle), std::sin(angle)} * static_cast<double>(radius);
}

void ToolMenu::_ready() {
    set_z_index(kDrawOrder);
    num = static_cast<int>(button_nodes_.size());
    for (size_t k = 0; k < button_nodes_.size(); ++k) {
        TextureButton* button = button_nodes_[k];
        button->hide();
        button->set_position({-kButtonSize / 2.0, -kButtonSize / 2.0});
        button->set_scale({kFoldedScale, kFoldedScale});
        const int tool = tools_circle[k];
        // The tool is captured by value, since the loop variable is gone by the time the button is
        // pressed.
        button->pressed.connect(this, [this, tool] { select_tool(tool); });
        button->focus_entered.connect(this, [] {
            if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
        });
    }
    // The hand starts out marked to match active_tool's initial kHand. No tool_changed is emitted
    // for this first selection.
    button_nodes_[0]->set_pressed(true, false);
    button_nodes_[0]->set_self_modulate(kPressedTint);
    // The two timers form a chain that erase_disabled starts when the last lock goes: the planting
    // panel after 2 seconds, then the 8-second wait for the dresser panel. Tutorial::ui_show may
    // still decline either one.
    tutorial_timer_->timeout.connect(this, [this] {
        if (Tutorial* tutorial = singleton<Tutorial>()) tutorial->ui_show(Tutorial::PLANTING);
        tutorial_timer2_->start();
    });
    tutorial_timer2_->timeout.connect(this, [] {
        if (Tutorial* tutorial = singleton<Tutorial>()) tutorial->ui_show(Tutorial::DRESSER);
    });
    const Storyline* story = singleton<Storyline>();
    // With a running story the five tools start locked and are freed one by one through
    // erase_disabled; without one everything is available at once.
    if (story && !story->disabled) {
        set_disabled({HOE, AXE, WATERING_CAN, PICKAXE, FISHING_ROD});
    } else {
        set_disabled({});
    }
}

// --- selecting ---

void ToolMenu::select_tool(int tool_id) {
    active_tool = tool_id;
    for (size_t k = 0; k < button_nodes_.size(); ++k) {
        const bool chosen = tools_circle[k] == tool_id;
        // All six buttons are rewritten, not just the old and new ones, so exactly one stays
        // marked whichever way the selection changed.
        button_nodes_[k]->set_pressed(chosen, false);
        button_nodes_[k]->set_self_modulate(chosen ? kPressedTint : kPlainTint);
    }
    if (!prevent_hide) hide_menu();
    // Listeners get an empty optional for bare hands and never see kHand. The signal comes last,
    // when active_tool and the buttons already agree.
    tool_changed.emit(tool_id == kHand ? std::nullopt : std::optional<int>(tool_id));
}

// Selects without folding: prevent_hide is raised only around the call, so a wheel that is open
// stays open while the player steps through it.
void ToolMenu::switch_active_tool(int tool_id) {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
    prevent_hide = true;
    select_tool(tool_id);
    prevent_hide = false;
}

void ToolMenu::step_wheel(int direction) {
    // One locked tool is enough to stop stepping altogether. The 0.15-second timer limits the
    // pace, so a burst of scroll events moves one step instead of several.
    if (any_locked() || !wheel_timer_->is_stopped()) return;
    const int count = static_cast<int>(tools_circle.size());
    // Adding count keeps the left side of the remainder from going negative: one step up from the
    // hand is (0 - 1 + 6) % 6 = 5, the watering can.
    const int next = (button_index(active_tool) + direction + count) % count;
    switch_active_tool(tools_circle[static_cast<size_t>(next)]);
    wheel_timer_->start();
}

void ToolMenu::tool_wheel_up() { step_wheel(-1); }

void ToolMenu::tool_wheel_down() { step_wheel(1); }

// --- the wheel ---

void ToolMenu::show_menu() {
    GameUtils* utils = singleton<GameUtils>();
    // The wheel opens only when no other menu holds the shared gate and it is not open already.
    if ((utils && !utils->get_menu_active().empty()) || active) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->popup();
    if (utils) utils->set_menu_active("Tool");
    active = true;
    tween_ = Tween::create(this);
    tween_->set_parallel();
    for (size_t k = 0; k < button_nodes_.size(); ++k) {
        TextureButton* button = button_nodes_[k];
        button->show();
        tween_->tween_method<Vector2>([button](const Vector2& p) { button->set_position(p); },
                                      {-kButtonSize / 2.0, -kButtonSize / 2.0}, fanned_position(static_cast<int>(k)),
                                      speed)
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::Out);
        tween_->tween_method<Vector2>([button](const Vector2& s) { button->set_scale(s); },
                                      {kFoldedScale, kFoldedScale}, {1.0, 1.0}, speed);
    }
    // Focus starts on the hand, which is never locked and so can always take it, whatever tool is
    // active.
    button_nodes_[0]->grab_focus();
    reset_holding();
}

void ToolMenu::hide_menu() {
    if (!active) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->popdown();
    if (GameUtils* utils = singleton<GameUtils>()) utils->set_menu_active("");
    active = false;
    tween_ = Tween::create(this);
    tween_->set_parallel();
    for (TextureButton* button : button_nodes_) {
        button->release_focus();
        // Folding starts from the current position and scale, so a wheel caught half open does not
        // jump outwards first.
        tween_->tween_method<Vector2>([button](const Vector2& p) { button->set_position(p); }, button->get_position(),
                                      {-kButtonSize / 2.0, -kButtonSize / 2.0}, speed)
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::In);
        tween_->tween_method<Vector2>([button](const Vector2& s) { button->set_scale(s); }, button->get_scale(),
                                      {kFoldedScale, kFoldedScale}, speed);
    }
    tween_->finished.connect(this, [this] {
        // The buttons stay visible until the fold ends. If the wheel was opened again meanwhile,
        // hiding them now would empty an open wheel.
        if (active) return;
        for (TextureButton* button : button_nodes_) button->hide();
    });
}

void ToolMenu::_input(InputEvent& event) {
    // Mouse motion is dropped first, before the lookups below, as nothing here reacts to it.
    if (dynamic_cast<const InputEventMouseMotion*>(&event)) return;
    const Player* p = player();
    const Storyline* story = singleton<Storyline>();
    const GameUtils* utils = singleton<GameUtils>();
    if (is_tweening() || (p && (p->sleeping || p->in_fishing)) || (story && story->cutscene) ||
        (utils && utils->get_menu_active() == "Popup")) {
        return;
    }
    // An open backpack turns off only the stepping; the wheel can still be opened and closed.
    const bool backpack_open = p && p->is_backpack_open();
    if (!backpack_open) {
        if (const auto* mb = dynamic_cast<const InputEventMouseButton*>(&event); mb && mb->is_pressed()) {
            if (mb->get_button_index() == MOUSE_BUTTON_WHEEL_UP) tool_wheel_up();
            if (mb->get_button_index() == MOUSE_BUTTON_WHEEL_DOWN) tool_wheel_down();
        }
        // The press starts a 0.3-second window that the release is checked against: letting go
        // after 0.2 seconds steps, after 0.4 it does not.
        if (event.is_action_pressed("ui_pg_up") || event.is_action_pressed("ui_pg_down")) scroll_hold_timer_->start();
        // A tap steps on release; a long hold does nothing.
        const bool quick = !scroll_hold_timer_->is_stopped();
        if (event.is_action_released("ui_pg_up") && quick) tool_wheel_up();
        if (event.is_action_released("ui_pg_down") && quick) tool_wheel_down();
    }
    if (event.is_action_pressed("ui_select_tool")) {
        if (active) {
            hide_menu();
        } else {
            show_menu();
        }
    }
    if (event.is_action_pressed("ui_cancel") && active) hide_menu();
    if (active) {
        const Input& input = Input::get();
        const Vector2 stick{input.get_axis("ui_aleft", "ui_aright"), input.get_axis("ui_aup", "ui_adown")};
        if (stick.length() > kStickTilt) {
            // The tilt becomes a point 15 pixels out at full deflection, close to the ring of
            // radius 18. Pushed straight up it is (0, -15), 3 pixels from the hand's centre, so
            // the hand takes the focus.
            const Vector2 aim = stick * kStickReach;
            TextureButton* nearest = nullptr;
            double best = 0.0;
            for (size_t k = 0; k < button_nodes_.size(); ++k) {
                const double d = (fanned_position(static_cast<int>(k)) + Vector2{kButtonSize, kButtonSize} / 2.0)
                                     .distance_to(aim);
                if (!nearest || d < best) {
                    nearest = button_nodes_[k];
                    best = d;
                }
            }
            // A locked button has no focus mode, so aiming at one leaves the focus where it was
            // instead of moving to the next nearest.
            if (nearest && nearest->get_focus_mode() != FocusMode::None) nearest->grab_focus();
        }
    }
}

// --- locks ---

bool ToolMenu::is_locked(int tool) const { return std::find(disabled_.begin(), disabled_.end(), tool) != disabled_.end(); }

void ToolMenu::set_disabled(const std::vector<int>& tools) {
    disabled_.clear();
    for (int tool : tools) {
        if (tool >= 0 && tool < kToolCount && !is_locked(tool)) disabled_.push_back(tool);
    }
    // The loop starts at 1 because the hand cannot be locked; its -1 also fails the range check
    // above. Opacity goes through modulate, leaving the pressed tint in self_modulate untouched.
    for (size_t k = 1; k < button_nodes_.size(); ++k) {
        TextureButton* button = button_nodes_[k];
        const bool locked = is_locked(tools_circle[k]);
        button->set_modulate({1.0, 1.0, 1.0, locked ? kLockedOpacity : 1.0});
        button->set_focus_mode(locked ? FocusMode::None : FocusMode::All);
        button->set_disabled(locked);
    }
}

void ToolMenu::erase_disabled(int tool) {
    if (!is_locked(tool)) return;
    // The copy is needed because set_disabled clears disabled_ before it reads its argument;
    // passing disabled_ itself would unlock everything.
    std::vector<int> rest = disabled_;
    rest.erase(std::find(rest.begin(), rest.end(), tool));
    set_disabled(rest);
    // The early return above means only the removal of the last lock gets here with an empty list,
    // so repeated calls do not restart the timer.
    if (disabled_.empty()) tutorial_timer_->start();
}

// Does nothing without an object or while any tool is locked. Checking active_tool first avoids
// repeated tool_changed signals for the same kind of object, and a change made here also folds an
// open wheel.
void ToolMenu::guess_tool(const GenericObject* obj) {
    if (any_locked() || !obj) return;
    const bool wood = obj->is_in_group("Tree") || obj->is_in_group("Bush") || obj->is_in_group("Bamboo") ||
                      obj->is_in_group("Cactus");
    if (wood && active_tool != AXE) select_tool(AXE);
    if (obj->is_in_group("Stone") && active_tool != PICKAXE) select_tool(PICKAXE);
}

// --- water ---

double ToolMenu::get_water_level() const { return water_level_->get_value(); }

void ToolMenu::set_water_level(double value) {
    water_level_->set_value(value);
    // The level is read back from the gauge, so listeners hear what it holds now, not merely what
    // was asked for.
    water_level_changed.emit(get_water_level());
}

void ToolMenu::spend_water(double value) { set_water_level(get_water_level() - value); }

void ToolMenu::_on_InteractionArea_refill_water(const Vector2& /*from_pos*/) {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->suck();
    set_water_level(kMaxWater);
}

void ToolMenu::reset_holding() {
    // Opening the wheel ends the player's holding state, if there is one to end.
    if (Player* p = player(); p && p->is_holding) p->exit_holding();
}

}  // namespace qm
