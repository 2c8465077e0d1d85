#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UI/DialogueTimeline.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

class AudioStreamPlayer;
class Control;
class DialogueRegistry;
class LabelControl;
class Panel;
class TextureRect;
class Tween;
class UiDialogueButton;
class VBoxContainer;

// One running talk: the box at the foot of the screen with the speaker's name and portrait and
// the line typing out with a soft tick, the continue arrow, and the choice buttons. "ui_skip_dialog",
// a click or a tap completes a typing line and otherwise goes on; the press goes no further.
// A box is made before it enters the tree and plays once it does; at the end of its timeline it
// reports `ended` once and frees itself. A box freed early (a return to the title) reports nothing.
class DialogueBox : public CanvasLayer {
public:
    // Above the HUD and the notices of the level, below the modal popups.
    static constexpr int kLayer = 104;
    static constexpr double kFadeSeconds = 0.3;
    static constexpr double kCharacterSeconds = 0.025;
    static constexpr double kTickPitchLow = 0.9;
    static constexpr double kTickPitchHigh = 1.1;
    // A window narrower than this (width / height) takes the square layout.
    static constexpr double kSquareBelowRatio = 1.2;
    static constexpr const char* kSkipAction = "ui_skip_dialog";
    static constexpr const char* kTickSound = "assets/sounds/ui/typing.wav";
    // The box, in canvas units: wide and low on a wide screen, narrower and taller on a square one.
    static constexpr double kWideWidth = 980.0;
    static constexpr double kWideHeight = 176.0;
    // A square window shows a taller canvas (1280 x 1280): the box grows with it.
    static constexpr double kSquareWidth = 1180.0;
    static constexpr double kSquareHeight = 300.0;
    static constexpr double kBottomMargin = 18.0;
    static constexpr double kPadding = 18.0;
    static constexpr double kPortraitSize = 128.0;
    static constexpr double kSquarePortraitSize = 176.0;
    static constexpr int kNameFontSize = 22;
    static constexpr int kTextFontSize = 22;
    static constexpr int kSquareFontSize = 34;
    static constexpr double kNameHeight = 30.0;
    static constexpr double kChoiceWidth = 300.0;
    static constexpr double kChoiceHeight = 40.0;
    static constexpr double kSquareChoiceWidth = 460.0;
    static constexpr double kSquareChoiceHeight = 60.0;
    static constexpr double kChoiceSpacing = 6.0;
    static constexpr double kArrowBobSeconds = 0.45;

    // What a talk may read and change of the game: its variables (texts kept for the run),
    // the story's read-only values, and the signals it emits.
    struct Context {
        std::map<std::string, std::string>* variables = nullptr;
        std::function<bool(const std::string&)> read_value;
        std::function<void(const std::string&, int)> emit_signal;
    };

    // A box for the timeline `name` of `registry`; a name it does not have prints a line and
    // plays as an empty timeline.
    static std::unique_ptr<DialogueBox> start(const std::string& name, Context context,
                                              const DialogueRegistry& registry);
    // Whether a box is on screen now.
    static bool is_showing();

    DialogueBox(std::string timeline_name, const DialogueTimeline* timeline, Context context,
                const DialogueRegistry& registry);
    ~DialogueBox() override;

    void _ready() override;
    void _process(double delta) override;
    void _input(InputEvent& event) override;

    // The square layout (a window narrower than kSquareBelowRatio).
    void set_square(bool square);
    bool is_square() const { return square_; }

    // A press of "ui_skip_dialog", a click or a tap: completes the typing line, else goes on.
    void advance();
    // Picks option `index` of the choice on screen.
    void choose(int index);

    const std::string& get_timeline_name() const { return timeline_name_; }
    bool is_typing() const { return typing_; }
    bool is_waiting_for_press() const { return waiting_press_; }
    // The speaker of the line on screen ("" for none) and the text of the page on screen.
    const std::string& get_speaker() const { return speaker_; }
    const std::string& get_page_text() const;
    size_t get_page_count() const { return pages_.size(); }
    LabelControl* get_text_label() const { return text_; }
    LabelControl* get_name_label() const { return name_; }
    TextureRect* get_portrait() const { return portrait_; }
    Panel* get_box() const { return box_; }
    Control* get_arrow() const { return arrow_; }
    std::vector<UiDialogueButton*> get_choice_buttons() const;

    // The timeline has ended (once; the box frees itself right after).
    Signal<const std::string&> ended;

private:
    Task run();
    Task play(const std::vector<DialogueEvent>& events);
    Task show_line(const DialogueEvent& event);
    Task show_choice(const DialogueEvent& event);
    bool test(const DialogueEvent& event) const;
    void layout();
    Vector2 choice_size() const;
    void set_speaker(const std::string& speaker_id);
    void paginate(const std::string& text);
    void show_page(size_t page);
    void finish_typing();
    void tick();
    void clear_choices();

    std::string timeline_name_;
    const DialogueTimeline* timeline_ = nullptr;
    const DialogueRegistry& registry_;
    Context context_;
    bool square_ = false;

    Control* root_ = nullptr;
    Control* catcher_ = nullptr;
    Panel* box_ = nullptr;
    TextureRect* portrait_ = nullptr;
    LabelControl* name_ = nullptr;
    LabelControl* text_ = nullptr;
    Control* arrow_ = nullptr;
    VBoxContainer* choices_ = nullptr;
    AudioStreamPlayer* tick_ = nullptr;
    std::shared_ptr<Tween> fade_;

    std::string speaker_;
    std::vector<std::string> pages_;
    size_t page_ = 0;
    bool typing_ = false;
    bool waiting_press_ = false;
    bool choosing_ = false;
    double typed_seconds_ = 0.0;
    int typed_ = 0;
    double arrow_clock_ = 0.0;
    Signal<> pressed_;
    Signal<int> chosen_;
    Task task_;
    bool reported_ = false;
};

}  // namespace qm
