#pragma once
#include <array>

#include "engine/core/WeakRef.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

class ColorRect;
class LabelControl;
class Node2D;
class PopupControl;
class RodEzeRoruzGame;
class Sprite;
class TextureButton;
class Timer;
class TouchScreenButton;

// The egg game's screen (scene "src/Minigames/RodEzeRoruzMinigame"): the wooden frame around
// the game, the four corner buttons for touch, three exit buttons and the way back to the
// island once the game is over or the player chose to leave.
class RodEzeRoruzMinigame : public CanvasLayer {
public:
    static constexpr const char* kSceneName = "src/Minigames/RodEzeRoruzMinigame";
    static constexpr int kLayer = 60;
    // The score stays readable this long after the game ends before a release leads back.
    static constexpr double kGameOverSeconds = 2.0;
    static constexpr const char* kStageSheet = "assets/minigames/egg_game_stage.png";
    static constexpr const char* kButtonsSheet = "assets/minigames/egg_game_buttons.png";
    static constexpr const char* kExitConfirmKey = "SETTINGS_EXIT_CONFIRM";
    static constexpr const char* kBackHintKey = "MINIGAME_EGGS_BACK_HINT";
    // The buttons' pictures: square frames of this size.
    static constexpr int kButtonFrame = 24;

    static void register_scene();

    RodEzeRoruzMinigame();
    ~RodEzeRoruzMinigame() override;

    void _ready() override;
    void _process(double delta) override;
    void _input(InputEvent& event) override;
    void _exit_tree() override;

    bool is_game_over = false;

    // Opens the question whether to leave.
    void exit_mode();
    // The debug switch's round: the figure catches by itself and the game leaves as a
    // confirmed exit does `seconds` after it began.
    void play_by_itself(double seconds);

    void _on_Game_game_overed();
    void _on_GameOverTimer_timeout();

    RodEzeRoruzGame* get_game() const { return game_; }
    Timer* get_game_over_timer() const { return game_over_timer_; }
    LabelControl* get_back_hint() const { return hint_; }
    PopupControl* get_question() const { return question_.get(); }
    bool is_input_on() const { return input_on_; }
    TextureButton* get_exit_button(int index) const { return exit_buttons_[static_cast<size_t>(index)]; }
    TouchScreenButton* get_corner_button(int index) const { return corner_buttons_[static_cast<size_t>(index)]; }

private:
    void leave();
    void place_stage();

    ColorRect* background_ = nullptr;
    Node2D* stage_ = nullptr;
    RodEzeRoruzGame* game_ = nullptr;
    Timer* game_over_timer_ = nullptr;
    LabelControl* hint_ = nullptr;
    std::array<TouchScreenButton*, 4> corner_buttons_{};
    std::array<TextureButton*, 3> exit_buttons_{};
    WeakRef<PopupControl> question_;
    bool input_on_ = true;
    // A release counts again only after a new press.
    bool awaiting_press_ = false;
    double leave_after_ = 0.0;
};

}  // namespace qm
