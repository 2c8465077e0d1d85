#pragma once
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace qm {

class AudioStreamPlayer;
class Button;
class CPUParticles2D;
class LabelControl;
class ProgressBar;
class TextureRect;
class Timer;
class Tween;

// One save slot in the save-slot picker: empty ("SAVE_SLOT" and its number) or filled (the
// world's label, its days, its coins and the player's hat, with a Remove button that deletes
// the save when held, or when released early and confirmed). A press counts only once the row
// has held the focus for kFocusSeconds, so the click or tap that focuses it does not choose it.
class SavePickerRow : public Control {
public:
    static constexpr double kFocusSeconds = 0.25;
    // Holding Remove this long deletes without asking; the hold sound lasts as long.
    static constexpr double kRemoveHoldSeconds = 1.3;
    static constexpr const char* kHoldSound = "assets/sounds/ui/hold.wav";
    static constexpr const char* kBurstPicture = "assets/effects/star.png";
    static constexpr Vector2 kRowSize{620.0, 76.0};
    static constexpr double kRemoveWidth = 76.0;
    static constexpr double kIdlePulseSeconds = 0.6;
    static constexpr double kHatScale = 3.0;
    static constexpr const char* kSlotKey = "SAVE_SLOT";
    // A damaged slot is not empty: its title is the bare slot number.
    static constexpr const char* kSlotNumberKey = "SAVE_SLOT_NUMBER";
    static constexpr const char* kDaysKey = "SAVE_DAYS";
    static constexpr const char* kDamagedKey = "SAVE_DAMAGED_ROW";
    static constexpr const char* kRemoveConfirmKey = "SETTINGS_REMOVE_SAVE_CONFIRM";

    explicit SavePickerRow(int index);

    void _ready() override;
    void _process(double delta) override;

    int index() const { return index_; }
    // The filled state with these values.
    void connect_state(const std::string& label, int days, double coins, const std::string& hat_id);
    // The filled state of a slot that cannot be read: a damaged line, removable, not choosable.
    void connect_damaged_state();
    void show_empty_state();
    void refresh();
    void focus_button();
    Button* get_button() const;
    std::string get_button_path() const;
    bool is_focused() const { return delayed_focused; }
    bool is_filled() const { return filled_; }
    bool is_damaged() const { return damaged_; }

    bool focused = false;
    bool delayed_focused = false;

    void _on_SelectButton_focus_entered();
    void _on_SelectButton_focus_exited();
    void _on_FocusTimer_timeout();
    void _on_RemoveButton_button_down();
    void _on_RemoveButton_button_up();
    void _on_RemoveTimer_timeout();
    // Removes the save: its file, the summary, and the row goes empty.
    void delete_save();

    Button* empty_button() const { return empty_button_; }
    Button* filled_button() const { return filled_button_; }
    Button* remove_button() const { return remove_button_; }
    ProgressBar* progress() const { return progress_; }
    Timer* remove_timer() const { return remove_timer_; }
    LabelControl* title_label() const { return empty_title_; }
    LabelControl* label_label() const { return label_; }
    LabelControl* days_label() const { return days_; }
    LabelControl* coins_label() const { return coins_; }
    TextureRect* hat() const { return hat_; }

    Signal<> pressed;
    Signal<> focus_entered_row;

private:
    int index_;
    bool filled_ = false;
    bool damaged_ = false;
    bool following_hold_ = false;
    Control* empty_state_ = nullptr;
    Control* filled_state_ = nullptr;
    Button* empty_button_ = nullptr;
    Button* filled_button_ = nullptr;
    LabelControl* empty_title_ = nullptr;
    LabelControl* label_ = nullptr;
    LabelControl* days_ = nullptr;
    LabelControl* coins_ = nullptr;
    TextureRect* hat_ = nullptr;
    Button* remove_button_ = nullptr;
    ProgressBar* progress_ = nullptr;
    Timer* focus_timer_ = nullptr;
    Timer* remove_timer_ = nullptr;
    AudioStreamPlayer* hold_sound_ = nullptr;
    CPUParticles2D* burst_ = nullptr;
    std::shared_ptr<Tween> idle_;
};

}  // namespace qm
