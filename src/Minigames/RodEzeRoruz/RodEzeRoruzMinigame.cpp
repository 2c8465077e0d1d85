/*
 * Builds the egg game's screen in code, steers touch and exit input into it and hands control back
 * to the island. The corner buttons only emit the game's move signal, while scoring and the end of
 * the round stay with the game node. Its game_overed signal starts a timer, and when that runs out
 * a release leads back. That release, a confirmed exit and the countdown of a self-played round
 * all end in leave(), which input_on_ lets through to the level's restoring just once.
 */
#include "Minigames/RodEzeRoruz/RodEzeRoruzMinigame.h"

#include "Minigames/RodEzeRoruz/RodEzeRoruzGame.h"
#include "Minigames/RodEzeRoruz/RodEzeRoruzStage.h"
#include "UI/PopupControl.h"
#include "UI/ScreenFader.h"
#include "Utils/GameUtils.h"
#include "Utils/SceneSwitcher.h"
#include "Utils/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureButton.h"
#include "engine/gui/TouchScreenButton.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewportStretch.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace stage = rod_ezeroruz_stage;

namespace {
// Around the stage on a screen wider or taller than it: the frame's darkest wood.
constexpr Color kSurround{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
// The buttons' places on the stage, their top left corners in pixels, in the order of
// RodEzeRoruzGame::kCorners (touch) and of the three exit buttons.
constexpr std::array<stage::Point, 4> kCornerButtons{{{6.0, 122.0}, {290.0, 122.0}, {6.0, 150.0}, {290.0, 150.0}}};
// Shares its index with kCornerButtons, with kCorners and with the first four frames of the button
// sheet, so a change of order has to be made in all of them.
constexpr std::array<const char*, 4> kCornerButtonNames{"TopLeftButton", "TopRightButton", "BottomLeftButton",
                                                        "BottomRightButton"};
constexpr std::array<stage::Point, 3> kExitButtons{{{292.0, 4.0}, {4.0, 4.0}, {148.0, 154.0}}};
constexpr std::array<const char*, 3> kExitButtonNames{"ExitButton", "ExitButton2", "ExitButton3"};
// Corner i shows frame i and, while pressed, frame i + 4, so the bottom left button (2) uses 2 and
// 6. The exit buttons share frames 8 and 9.
constexpr int kPressedFrameOffset = 4;
constexpr int kExitFrame = 8;
constexpr int kButtonFrames = 10;
// The hint that the way back is open, under the game-over label.
constexpr double kHintY = 92.0;
// In canvas units: (320 - 2 * 46) * 4 = 912 wide.
constexpr Vector2 kHintSize{stage::kBetweenChickens * stage::kPixelScale, 48.0};
constexpr int kHintFontSize = 28;
constexpr Color kHintColor{0xf6 / 255.0, 0xf0 / 255.0, 0xe4 / 255.0};
constexpr Color kHintOutline{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
constexpr int kHintOutlineSize = 5;

// The frames lie in one row from the left, so frame 8 starts at x = 8 * 24 = 192.
TextureRegion button_frame(int frame) {
    const double size = RodEzeRoruzMinigame::kButtonFrame;
    return {TextureCache::instance().get(RodEzeRoruzMinigame::kButtonsSheet), Rect2(frame * size, 0.0, size, size)};
}

// True for the release of a key, button or touch. Motion is ruled out first, since it is no press
// either and moving the mouse would otherwise count as a release.
bool leads_back(const InputEvent& event) {
    const InputEventType type = event.get_type();
    if (type == InputEventType::MouseMotion || type == InputEventType::JoypadMotion || type == InputEventType::ScreenDrag) {
        return false;
    }
    return !event.is_pressed();
}
}  // namespace

void RodEzeRoruzMinigame::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<RodEzeRoruzMinigame>(); });
}

// The tree owns the nodes from add_child on; the members are plain pointers for later use. All but
// the background and the timer hang under stage_, so that moving this one node moves the whole
// picture.
RodEzeRoruzMinigame::RodEzeRoruzMinigame() : CanvasLayer("RodEzeRoruzMinigame") {
    set_layer(kLayer);
    background_ = add_child(std::make_unique<ColorRect>("Background"));
    background_->set_color(kSurround);
    background_->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    background_->set_mouse_filter(MouseFilter::Ignore);
    stage_ = add_child(std::make_unique<Node2D>("Stage"));
    auto* frame = stage_->add_child(std::make_unique<Sprite>("Frame"));
    frame->set_texture(TextureCache::instance().get(kStageSheet));
    frame->set_centered(false);
    frame->set_scale({static_cast<double>(stage::kPixelScale), static_cast<double>(stage::kPixelScale)});
    game_ = stage_->add_child(std::make_unique<RodEzeRoruzGame>());
    const double scale = stage::kPixelScale;
    for (size_t i = 0; i < kCornerButtons.size(); ++i) {
        auto* button = stage_->add_child(std::make_unique<TouchScreenButton>(kCornerButtonNames[i]));
        button->set_normal_texture(button_frame(static_cast<int>(i)));
        button->set_pressed_texture(button_frame(static_cast<int>(i) + kPressedFrameOffset));
        button->set_rectangle({static_cast<double>(kButtonFrame), static_cast<double>(kButtonFrame)});
        button->set_scale({scale, scale});
        button->set_position(RodEzeRoruzGame::at(kCornerButtons[i].x, kCornerButtons[i].y));
        corner_buttons_[i] = button;
    }
    for (size_t i = 0; i < kExitButtons.size(); ++i) {
        auto* button = stage_->add_child(std::make_unique<TextureButton>(kExitButtonNames[i]));
        button->set_normal_texture(button_frame(kExitFrame));
        button->set_pressed_texture(button_frame(kExitFrame + 1));
        button->set_ignore_texture_size(true);
        button->set_focus_mode(FocusMode::None);
        button->set_position(RodEzeRoruzGame::at(kExitButtons[i].x, kExitButtons[i].y));
        // This button gets its size directly, 24 * 4 = 96 units a side, where the touch buttons
        // keep a 24 unit rectangle and are scaled by 4.
        button->set_size(Vector2{static_cast<double>(kButtonFrame), static_cast<double>(kButtonFrame)} * scale);
        exit_buttons_[i] = button;
    }
    hint_ = stage_->add_child(std::make_unique<LabelControl>("BackHint"));
    hint_->set_text(kBackHintKey);
    hint_->set_font_size(kHintFontSize);
    hint_->set_font_color(kHintColor);
    hint_->set_outline(kHintOutlineSize, kHintOutline);
    hint_->set_align(HorizontalAlignment::Center);
    hint_->set_mouse_filter(MouseFilter::Ignore);
    // Centred on the stage point (160, 92): (640, 368) less half the size (456, 24) gives (184,
    // 344).
    hint_->set_position(RodEzeRoruzGame::at(stage::kWidth / 2.0, kHintY) - kHintSize / 2.0);
    hint_->set_size(kHintSize);
    hint_->hide();
    game_over_timer_ = add_child(std::make_unique<Timer>("GameOverTimer", kGameOverSeconds, true));
    static_assert(kButtonFrames == 2 * kPressedFrameOffset + 2, "four corners and the exit, each with its pressed look");
}

RodEzeRoruzMinigame::~RodEzeRoruzMinigame() = default;

void RodEzeRoruzMinigame::_ready() {
    if (ScreenFader* fader = singleton<ScreenFader>()) {
        fader->pick_transition_in(ScreenFader::scene_change_masks(), ScreenFader::WHEATFIELD);
    }
    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = true;
    for (size_t i = 0; i < corner_buttons_.size(); ++i) {
        // A copy for each turn of the loop, captured by value, so every button keeps its own
        // direction after the loop ends.
        const std::string corner = RodEzeRoruzGame::kCorners[i];
        corner_buttons_[i]->pressed.connect(this, [this, corner] { game_->move.emit(corner); });
    }
    for (TextureButton* button : exit_buttons_) button->pressed.connect(this, [this] { exit_mode(); });
    game_->game_overed.connect(this, [this] { _on_Game_game_overed(); });
    game_over_timer_->timeout.connect(this, [this] { _on_GameOverTimer_timeout(); });
    place_stage();
}

// Centres the stage in whole units: a visible area of 1600 x 900 puts the 1280 x 720 stage at
// (160, 90). Called each frame, so it follows a resized window.
void RodEzeRoruzMinigame::place_stage() {
    const Vector2 visible = ViewportStretch::main().get_visible_size();
    const Vector2 size = RodEzeRoruzGame::at(stage::kWidth, stage::kHeight);
    stage_->set_position(((visible - size) / 2.0).floor());
}

void RodEzeRoruzMinigame::_process(double delta) {
    // The closing of any window frees the pause key a moment later; it stays blocked here.
    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = true;
    place_stage();
    // Zero means no countdown. Once it has run down to zero or below, this branch is not entered
    // again, so leave() is tried a single time.
    if (leave_after_ > 0.0) {
        leave_after_ -= delta;
        if (leave_after_ <= 0.0) leave();
    }
}

void RodEzeRoruzMinigame::_input(InputEvent& event) {
    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = true;
    if (!input_on_) return;
    if (is_game_over) {
        // After a declined question the key that answered it is let go first.
        if (event.is_pressed()) awaiting_press_ = false;
        // The press that clears awaiting_press_ does not lead back itself; its release does.
        if (awaiting_press_ || !leads_back(event)) return;
        event.set_handled();
        leave();
        return;
    }
    if (event.is_action_released("ui_pause")) {
        event.set_handled();
        exit_mode();
    }
}

void RodEzeRoruzMinigame::exit_mode() {
    // One question at a time: a second request is dropped while the first popup still exists.
    if (!input_on_ || question_.get()) return;
    GameUtils* utils = singleton<GameUtils>();
    if (!utils) return;
    // The answer may come after this screen is gone, so the callbacks hold a weak reference and do
    // nothing then.
    const WeakRef<RodEzeRoruzMinigame> self(this);
    question_ = utils->show_confirm(
        tr(kExitConfirmKey),
        [self] {
            if (RodEzeRoruzMinigame* game = self.get()) game->leave();
        },
        [self] {
            if (RodEzeRoruzMinigame* game = self.get()) game->awaiting_press_ = true;
        });
}

// Does nothing once a return has begun.
void RodEzeRoruzMinigame::leave() {
    if (!input_on_) return;
    SceneSwitcher* switcher = singleton<SceneSwitcher>();
    // Started without an island behind it (a developer's road): there is nowhere to go back to.
    if (!switcher || !switcher->has_snapshot()) {
        Log::print("egg game: there is no island to go back to");
        return;
    }
    // Switched off only when the return is certain, so a refused one leaves the screen usable, and
    // before the restore, so no further input can ask for a second.
    input_on_ = false;
    switcher->restore_level();
}

// With zero or fewer seconds the figure still plays by itself, but the screen does not leave on
// its own.
void RodEzeRoruzMinigame::play_by_itself(double seconds) {
    game_->autoplay = true;
    leave_after_ = seconds;
}

void RodEzeRoruzMinigame::_on_Game_game_overed() { game_over_timer_->start(); }

// Until this runs, releases do not lead back, though the exit buttons and the pause key still open
// the question.
void RodEzeRoruzMinigame::_on_GameOverTimer_timeout() {
    is_game_over = true;
    hint_->show();
}

void RodEzeRoruzMinigame::_exit_tree() {
    // A question left open as the game goes is answered No.
    if (PopupControl* open = question_.get(); open && open->is_active()) open->silent_hide();
}

}  // namespace qm
