#pragma once
#include <array>
#include <memory>

#include "engine/core/Node2D.h"

namespace qm {

class PlayerEmotesController;
class TextureButton;
class Tween;

// The player's fan of eight emotes over the head: "ui_emotes" opens and closes it, a button (or
// the right stick's pick) plays its emote. It opens over no other menu and holds the gate
// "Emotes" while it is open.
class EmotesMenu : public Node2D {
public:
    static constexpr const char* kGroup = "EmotesMenu";
    // The fan's buttons, the first at the top and then clockwise, as the keys 1 to 8.
    static constexpr std::array<const char*, 8> kButtonNames{"Exclamation", "Love", "Sing",  "Puzzled",
                                                             "Sweat",       "Idea", "Dot",   "Sun"};
    static constexpr const char* kIcons = "assets/ui/emote_buttons.png";
    static constexpr double kButtonSize = 16.0;
    static constexpr double kFoldedScale = 0.5;
    static constexpr double kStickTilt = 0.6;
    static constexpr double kStickReach = 15.0;
    // The fan's centre, on the player's body as the tool wheel's (so its top button stays on
    // the screen at the closer zooms), and its drawing above the world objects.
    static constexpr Vector2 kCentre{0.0, -14.0};
    static constexpr int kDrawOrder = 10;

    enum class State { Closed, Opening, Open, Closing };

    EmotesMenu();
    ~EmotesMenu() override;

    int radius = 24;
    double speed = 0.25;
    int num = 0;
    // True once the fan is fully open, false once it has fully closed.
    bool active = false;

    void _ready() override;
    void _input(InputEvent& event) override;

    void show_menu();
    // Folds the fan from where its buttons are; nothing while it already folds or is closed.
    void hide_menu();
    bool is_open_or_opening() const { return state_ == State::Open || state_ == State::Opening; }
    bool is_tweening() const;
    State get_state() const { return state_; }
    // Where button i stands once the fan is open (its centre, from the fan's centre).
    Vector2 fanned_position(int index) const;
    TextureButton* get_button(int index) const { return buttons_[static_cast<size_t>(index)]; }

private:
    PlayerEmotesController* controller() const;
    void tween_buttons(bool open);
    void pick_by_stick();
    void press(int index);

    std::array<TextureButton*, kButtonNames.size()> buttons_{};
    std::shared_ptr<Tween> tween_;
    State state_ = State::Closed;
};

}  // namespace qm
