/*
 * Shows one tutorial panel at a time over a dimmed, paused game and gives everything back when it
 * closes. ui_show checks the rules, builds a TutorialMenu, takes the menu gate and pauses the
 * tree; ui_hide returns the gate at once but leaves the pause and backdrop to finish_closing,
 * after the fade. The active flag ties these together: it refuses a second panel and tells
 * finish_closing whether a newer one still needs the pause. Closing is refused while the
 * minimal_show_ timer runs.
 */
#include "UI/Tutorial.h"

#include <algorithm>
#include <array>

#include "Level/Storyline.h"
#include "UI/Settings.h"
#include "UI/StickScroll.h"
#include "UI/TutorialMenu.h"
#include "UI/UiCues.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Gui.h"
#include "engine/input/InputEvent.h"

namespace qm {

namespace {
// The order must follow Tutorial::Types, because panel_name uses the type's number as the index.
constexpr std::array<const char*, Tutorial::kTypeCount> kPanelNames{
    "Controls", "Hoe", "Axe", "WateringCan", "Planting", "Energy", "Sleeping", "Pickaxe", "Fishing", "Welcome", "Dresser"};

// The window's size about its centre and its opacity, on a tween that runs while the game is paused.
void tween_window(Tween& tween, Control* window, double from_scale, double to_scale, double to_alpha,
                  TransitionType scale_trans) {
    // Scaling about the centre needs the pivot there, and setting the start scale now keeps the
    // window from appearing at full size before the tween's first step.
    window->set_pivot_offset(window->get_size() * 0.5);
    window->set_scale({from_scale, from_scale});
    tween.parallel()
        .tween_method<Vector2>([window](const Vector2& s) { window->set_scale(s); }, Vector2(from_scale, from_scale),
                               Vector2(to_scale, to_scale), Tutorial::kFadeSeconds)
        .set_trans(scale_trans)
        .set_ease(EaseType::Out);
    tween.parallel()
        .tween_property(CanvasProperties::modulate_alpha(window), to_alpha, Tutorial::kFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
}
}  // namespace

const char* Tutorial::panel_name(Types type) {
    const int n = static_cast<int>(type);
    // The empty name for a number outside the table is also what makes ui_show reject such a type.
    return n >= 0 && n < kTypeCount ? kPanelNames[static_cast<size_t>(n)] : "";
}

Tutorial::Tutorial() : CanvasLayer(kName) {
    set_layer(kLayer);
    // The panel, its timer and its fades run while it holds the game paused.
    set_process_mode(ProcessMode::Always);
    auto backdrop = std::make_unique<ColorRect>("Backdrop");
    backdrop->set_color(Color(0.0, 0.0, 0.0, kBackdropAlpha));
    backdrop->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    backdrop->set_mouse_filter(MouseFilter::Stop);
    backdrop_ = add_child(std::move(backdrop));
    // This opacity multiplies the colour's own 0.6, so fading it to 1.0 dims the game by 60
    // percent, not to black.
    backdrop_->set_modulate(backdrop_->get_modulate().with_alpha(0.0));
    backdrop_->hide();
    minimal_show_ = add_child(std::make_unique<Timer>("MinimalShow", kMinimalShowSeconds, true));
}

Tutorial::~Tutorial() = default;

// An open panel or an unknown type stops even a forced call. Requests are not queued: one made
// while a panel is open is dropped and not marked as passed, so it can be shown later.
void Tutorial::ui_show(Types type, bool force) {
    if (active || panel_name(type)[0] == '\0') return;
    const Settings* settings = singleton<Settings>();
    if (!force && settings && !settings->get_bool(kSetting)) return;
    Storyline* story = singleton<Storyline>();
    if (!force && story &&
        std::find(story->passed_tutorials.begin(), story->passed_tutorials.end(), static_cast<int>(type)) !=
            story->passed_tutorials.end()) {
        return;
    }

    auto menu = std::make_unique<TutorialMenu>(type);
    menu->set_modulate(menu->get_modulate().with_alpha(0.0));
    tutorial_menu_ = add_child(std::move(menu));
    // The close button takes the same path as the cancel key, so the minimum time holds for both.
    tutorial_menu_->close.connect(this, [this] { ui_hide(); });
    scroll_panel_ = tutorial_menu_->scroll_panel();

    active = true;
    if (GameUtils* utils = singleton<GameUtils>()) {
        // A panel over a dialogue or the backpack gives their gate back when it closes.
        if (utils->get_menu_active() != kGate) replaced_gate_ = utils->get_menu_active();
        utils->set_menu_active(kGate);
    }
    UiCues::play("popup");

    backdrop_->show();
    animate_backdrop(1.0);
    auto tween = Tween::create(tutorial_menu_);
    // The tree is paused below, so the tween has to run in spite of the pause or the panel would
    // stay invisible.
    tween->set_pause_mode(TweenPauseMode::Process);
    tween_window(*tween, tutorial_menu_, kSmallScale, 1.0, 1.0, TransitionType::Back);

    if (!force) minimal_show_->start();
    // A forced panel is recorded as passed too, so it will not come up by itself afterwards.
    if (story) story->pass_tutorial(static_cast<int>(type));
    if (SceneTree* tree = get_tree()) tree->set_paused(true);
}

void Tutorial::animate_backdrop(double alpha) {
    // A new fade takes the backdrop from where the last one left it.
    if (backdrop_tween_) backdrop_tween_->kill();
    backdrop_tween_ = Tween::create(backdrop_);
    backdrop_tween_->set_pause_mode(TweenPauseMode::Process);
    backdrop_tween_->tween_property(CanvasProperties::modulate_alpha(backdrop_), alpha, kFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
}

void Tutorial::ui_hide() {
    // A refused close changes nothing: active, the gate and the pause stay as they are, and the
    // caller has to ask again later.
    if (!minimal_show_->is_stopped()) return;
    if (!tutorial_menu_) {
        active = false;
        return;
    }
    active = false;
    if (GameUtils* utils = singleton<GameUtils>()) {
        // The gate is restored only if it is still ours; a menu that took it over in the meantime
        // keeps it.
        if (utils->get_menu_active() == kGate) utils->set_menu_active(replaced_gate_);
    }
    replaced_gate_.clear();
    UiCues::play("popdown");

    // The members are cleared before the fade, so ui_show can open a new panel while this one
    // shrinks. From here the local pointer, held by the callback, is what leads to the old window.
    TutorialMenu* closing = tutorial_menu_;
    tutorial_menu_ = nullptr;
    scroll_panel_ = nullptr;
    ++closing_;
    animate_backdrop(0.0);
    auto tween = Tween::create(closing);
    tween->set_pause_mode(TweenPauseMode::Process);
    tween_window(*tween, closing, 1.0, kSmallScale, 0.0, TransitionType::Quad);
    // Added without parallel, the callback waits for both the shrinking and the fading to end.
    tween->tween_callback([this, closing] { finish_closing(closing); });
}

void Tutorial::finish_closing(TutorialMenu* closed) {
    // Each fade frees the window it closed; a panel opened meanwhile keeps the backdrop and the pause.
    --closing_;
    closed->queue_free();
    if (active) return;
    backdrop_->hide();
    if (SceneTree* tree = get_tree()) tree->set_paused(false);
}

void Tutorial::_input(InputEvent& event) {
    const GameUtils* utils = singleton<GameUtils>();
    // While a key is being remapped the press belongs to that screen, so cancel must not close the
    // panel.
    if (!active || !tutorial_menu_ || (utils && utils->remapping)) return;
    if (event.is_action_pressed("ui_cancel")) {
        // Cancel is consumed even when ui_hide refuses, so it does not reach something behind the
        // panel.
        event.set_handled();
        ui_hide();
        return;
    }
    // With a focused control, navigation is left to the GUI. Without one, the first up, down or
    // accept only brings the focus to the close button.
    if (Gui::get().get_focus_owner()) return;
    if (event.is_action_released("ui_up") || event.is_action_released("ui_down") || event.is_action_pressed("ui_accept")) {
        tutorial_menu_->grab_close_button_focus();
    }
}

void Tutorial::_process(double delta) {
    if (active) StickScroll::apply(scroll_panel_, delta);
}

}  // namespace qm
