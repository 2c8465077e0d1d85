/*
 * Plays a dialogue timeline as a coroutine over the game. run() walks the events through play(),
 * which suspends in show_line() until a press, in show_choice() until an option is picked, and in
 * a wait until its time is up. Input reaches the coroutine through two signals: advance() emits
 * pressed_ and choose() emits chosen_. The flags typing_, waiting_press_ and choosing_ decide what
 * a press means at a given moment. When the events run out, the box emits ended with the
 * timeline's name and frees itself.
 */
#include "UI/DialogueBox.h"

#include <cmath>

#include "UI/DialogueRegistry.h"
#include "UI/ScreenPlacement.h"
#include "UI/UiDialogueButton.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Await.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/Panel.h"
#include "engine/gui/TextureRect.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputCodes.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {

// From the palette: the name in gold ringed in the outline plum, the text in the dark ink.
constexpr Color kNameColor{0xf3 / 255.0, 0xcf / 255.0, 0x4e / 255.0};
constexpr Color kOutline{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
constexpr Color kArrowColor{0xe8 / 255.0, 0x79 / 255.0, 0x4f / 255.0};
constexpr int kNameOutline = 2;
constexpr double kArrowSize = 12.0;
constexpr double kArrowBob = 3.0;
// The portraits are 48-pixel pictures in one row per sheet.
constexpr double kPortraitFrame = 48.0;
constexpr int kMaxLinesWide = 4;
constexpr int kMaxLinesSquare = 5;

// A count and not a flag, so that is_showing() stays true while one of two overlapping boxes is
// still in the tree. _ready() raises it and tree_exiting lowers it.
int boxes_in_tree = 0;

// The arrow that tells the line is done: a small triangle pointing down.
class ContinueArrow : public Control {
public:
    ContinueArrow() : Control("ContinueArrow") {
        set_mouse_filter(MouseFilter::Ignore);
        set_size({kArrowSize, kArrowSize});
    }
    void _draw(Canvas& canvas) override {
        // The corners are (0, 0), (12, 0) and (6, 12) at the arrow's size of 12.
        const Vector2 s = get_size();
        canvas.draw_colored_polygon({{0.0, 0.0}, {s.x, 0.0}, {s.x / 2.0, s.y}}, kArrowColor);
    }
};

// The whole screen under the box: a click or a tap anywhere goes on, and none reaches the world.
class PressCatcher : public Control {
public:
    explicit PressCatcher(DialogueBox* box) : Control("PressCatcher"), box_(box) { set_mouse_filter(MouseFilter::Stop); }
    void _gui_input(InputEvent& event) override {
        // Only the press counts, not the release, so one click advances once.
        const bool click = event.get_type() == InputEventType::MouseButton && event.is_pressed() &&
                           static_cast<const InputEventMouseButton&>(event).get_button_index() == MOUSE_BUTTON_LEFT;
        const bool tap = event.get_type() == InputEventType::ScreenTouch && event.is_pressed();
        if (click || tap) box_->advance();
        // Set for events that do not advance as well, such as other mouse buttons, which keeps
        // them from the world.
        event.set_handled();
    }

private:
    DialogueBox* box_;
};

}  // namespace

std::unique_ptr<DialogueBox> DialogueBox::start(const std::string& name, Context context,
                                                const DialogueRegistry& registry) {
    // A name that is not found gives a null timeline, which the box accepts: run() then skips
    // play() and goes straight to ended, so whoever waits for that signal is not left hanging.
    const DialogueTimeline* timeline = registry.find(name);
    if (!timeline) Log::print("Dialogue: no timeline \"" + name + "\", played as an empty one");
    return std::make_unique<DialogueBox>(name, timeline, std::move(context), registry);
}

bool DialogueBox::is_showing() { return boxes_in_tree > 0; }

DialogueBox::DialogueBox(std::string timeline_name, const DialogueTimeline* timeline, Context context,
                         const DialogueRegistry& registry)
    : CanvasLayer("Dialogue"),
      timeline_name_(std::move(timeline_name)),
      timeline_(timeline),
      registry_(registry),
      context_(std::move(context)) {
    set_layer(kLayer);
    // A talk goes on while a window pauses the game under it.
    set_process_mode(ProcessMode::Always);

    root_ = add_child(std::make_unique<Control>("Root"));
    root_->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    root_->set_mouse_filter(MouseFilter::Ignore);
    // Added before the box and the choices so that it lies beneath them: the choice buttons get
    // their own clicks first, while the box ignores the mouse and lets clicks through to the
    // catcher.
    catcher_ = root_->add_child(std::make_unique<PressCatcher>(this));
    catcher_->set_anchors_and_offsets_preset(Control::Preset::FullRect);

    box_ = root_->add_child(std::make_unique<Panel>("Box"));
    box_->set_mouse_filter(MouseFilter::Ignore);
    portrait_ = box_->add_child(std::make_unique<TextureRect>("Portrait"));
    portrait_->set_stretch(TextureRect::Stretch::KeepAspectCentered);
    portrait_->set_ignore_texture_size(true);
    portrait_->set_mouse_filter(MouseFilter::Ignore);
    name_ = box_->add_child(std::make_unique<LabelControl>("Name"));
    name_->set_font_size(kNameFontSize);
    name_->set_font_color(kNameColor);
    name_->set_outline(kNameOutline, kOutline);
    text_ = box_->add_child(std::make_unique<LabelControl>("Text"));
    // show_line() translates the whole line before it is split, and a page of it is no longer a
    // translation key.
    text_->set_translate(false);
    text_->set_autowrap(true);
    text_->set_font_size(kTextFontSize);
    arrow_ = box_->add_child(std::make_unique<ContinueArrow>());
    arrow_->hide();

    choices_ = root_->add_child(std::make_unique<VBoxContainer>("Choices"));
    choices_->set_separation(kChoiceSpacing);
    choices_->set_mouse_filter(MouseFilter::Ignore);

    tick_ = add_child(std::make_unique<AudioStreamPlayer>("Typing"));
    tick_->set_bus("SFX");
    layout();
}

DialogueBox::~DialogueBox() = default;

void DialogueBox::_ready() {
    ++boxes_in_tree;
    // One-shot, so the decrement pairs with the single increment above.
    tree_exiting.connect(this, [] { --boxes_in_tree; }, CONNECT_ONE_SHOT);
    if (!tick_->get_stream()) tick_->set_stream(AudioStreamCache::load(kTickSound));
    root_->set_modulate(root_->get_modulate().with_alpha(0.0));
    fade_ = Tween::create(this);
    fade_->tween_property(CanvasProperties::modulate_alpha(root_), 1.0, kFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    // The first show_line() brings the box up. A timeline that opens with a choice or a wait shows
    // no empty box.
    box_->hide();
    // Kept in a member because the coroutine is still suspended long after _ready() returns.
    task_ = run();
}

void DialogueBox::set_square(bool square) {
    square_ = square;
    layout();
}

void DialogueBox::layout() {
    const Vector2 size = square_ ? Vector2{kSquareWidth, kSquareHeight} : Vector2{kWideWidth, kWideHeight};
    // The offset includes half the height because it positions the box's centre, leaving
    // kBottomMargin free below the box.
    ScreenPlacement::place(*box_, size, {0.5, 1.0}, {0.0, -size.y / 2.0 - kBottomMargin});
    const double portrait = square_ ? kSquarePortraitSize : kPortraitSize;
    const int font = square_ ? kSquareFontSize : kTextFontSize;
    name_->set_font_size(square_ ? kSquareFontSize : kNameFontSize);
    text_->set_font_size(font);
    const double name_height = square_ ? kNameHeight * 1.5 : kNameHeight;
    const bool has_portrait = portrait_->is_visible();
    portrait_->set_position({kPadding, kPadding});
    portrait_->set_size({portrait, portrait});
    // With a portrait, the text starts after padding, portrait and padding again. That is why
    // set_speaker() calls layout() whenever it may have shown or hidden the portrait.
    const double text_left = has_portrait ? kPadding * 2.0 + portrait : kPadding;
    const double text_width = size.x - text_left - kPadding;
    name_->set_position({text_left, kPadding - 4.0});
    name_->set_size({text_width, name_height});
    text_->set_position({text_left, kPadding + name_height});
    text_->set_size({text_width, size.y - kPadding * 2.0 - name_height});
    arrow_->set_position({size.x - kPadding - kArrowSize, size.y - kPadding - kArrowSize});
    const Vector2 choice = choice_size();
    // Room for four buttons. The list's right edge lines up with the box's and its bottom sits
    // kChoiceSpacing above the box; the End alignment below keeps a shorter list down by the box.
    const double choices_height = 4.0 * (choice.y + kChoiceSpacing);
    ScreenPlacement::place(*choices_, {choice.x, choices_height}, {0.5, 1.0},
                           {size.x / 2.0 - choice.x / 2.0, -size.y - kBottomMargin - kChoiceSpacing - choices_height / 2.0});
    // Buttons that are already up take the new size when the shape changes during a choice.
    for (UiDialogueButton* b : get_choice_buttons()) b->set_custom_minimum_size(choice);
    choices_->set_alignment(BoxContainer::Alignment::End);
}

Vector2 DialogueBox::choice_size() const {
    return square_ ? Vector2{kSquareChoiceWidth, kSquareChoiceHeight} : Vector2{kChoiceWidth, kChoiceHeight};
}

void DialogueBox::_process(double delta) {
    if (typing_) {
        typed_seconds_ += delta;
        const int total = text_->get_total_character_count();
        // Worked out from the total time and not frame by frame, so the speed does not depend on
        // the frame rate. At 0.05 seconds a character, 0.12 seconds would show 2; a long frame
        // reveals several characters with a single tick.
        const int shown = std::min(total, static_cast<int>(std::floor(typed_seconds_ / kCharacterSeconds)));
        if (shown > typed_) {
            typed_ = shown;
            text_->set_visible_characters(shown);
            tick();
        }
        // Also true for an empty page, where total is 0, so that page is done on its first frame
        // and can be pressed away.
        if (typed_ >= total) finish_typing();
    }
    if (arrow_->is_visible()) {
        arrow_clock_ += delta;
        // The sine swings the arrow 3 pixels either way, and a full swing takes twice
        // kArrowBobSeconds.
        const double bob = std::sin(arrow_clock_ / kArrowBobSeconds * 3.14159265358979) * kArrowBob;
        const Vector2 size = box_->get_size();
        arrow_->set_position({size.x - kPadding - kArrowSize, size.y - kPadding - kArrowSize + bob});
    }
}

void DialogueBox::_input(InputEvent& event) {
    if (!event.is_action_pressed(kSkipAction)) return;
    // With the choices up, the keys move between the buttons and accept presses the focused one.
    if (choosing_) return;
    // Marked as handled so that the same key press does not also act on something behind the talk.
    event.set_handled();
    advance();
}

void DialogueBox::tick() {
    if (!tick_->get_stream()) return;
    tick_->set_pitch_scale(Random::global().randf_range(kTickPitchLow, kTickPitchHigh));
    tick_->play();
}

void DialogueBox::advance() {
    // The first press completes the page and the next one moves on. During a wait or a choice
    // neither flag is set, so a press does nothing.
    if (typing_) {
        finish_typing();
        return;
    }
    if (waiting_press_) pressed_.emit();
}

void DialogueBox::choose(int index) {
    // show_choice() uses the emitted number as an index into the options without checking it, so
    // the range is enforced here.
    if (!choosing_ || index < 0 || index >= static_cast<int>(get_choice_buttons().size())) return;
    chosen_.emit(index);
}

void DialogueBox::finish_typing() {
    typing_ = false;
    // -1 shows the whole text, however much had been typed.
    text_->set_visible_characters(-1);
    waiting_press_ = !choosing_;
    // Restarting the clock makes the bob begin at the arrow's resting place.
    arrow_clock_ = 0.0;
    arrow_->set_visible(waiting_press_);
}

const std::string& DialogueBox::get_page_text() const {
    // Static because the function returns a reference, which must outlive the call even when there
    // is no such page.
    static const std::string empty;
    return page_ < pages_.size() ? pages_[page_] : empty;
}

std::vector<UiDialogueButton*> DialogueBox::get_choice_buttons() const {
    std::vector<UiDialogueButton*> out;
    for (Node* child : choices_->get_children()) {
        // Buttons freed by clear_choices() stay children until they are really deleted. Skipping
        // them keeps a choice that follows at once from counting or focusing the old ones.
        if (auto* b = dynamic_cast<UiDialogueButton*>(child); b && !b->is_queued_for_deletion()) out.push_back(b);
    }
    return out;
}

void DialogueBox::set_speaker(const std::string& speaker_id) {
    speaker_ = speaker_id;
    // An empty or unknown speaker leaves the name blank and the portrait hidden, and the text
    // takes the full width.
    const DialogueRegistry::Speaker* s = speaker_id.empty() ? nullptr : registry_.speaker(speaker_id);
    name_->set_text(s ? s->name : "");
    std::shared_ptr<Texture> sheet = s ? TextureCache::instance().get(s->portrait) : nullptr;
    if (sheet) {
        // The variant is the picture's place in the row: variant 2 starts at 96.
        const double x = kPortraitFrame * s->variant;
        portrait_->set_texture(TextureRegion(sheet, Rect2(x, 0.0, kPortraitFrame, kPortraitFrame)));
    }
    portrait_->set_visible(sheet != nullptr);
    layout();
}

// Splits a text into pages of whole words that fit the box's lines.
void DialogueBox::paginate(const std::string& text) {
    pages_.clear();
    Font* font = text_->get_layout().get_font();
    const int max_lines = square_ ? kMaxLinesSquare : kMaxLinesWide;
    // The width comes from the last layout(), so the speaker has to be set before the text is
    // split.
    const double width = text_->get_size().x;
    auto lines_of = [&](const std::string& t) {
        return font ? TextLayout::build(*font, t, {width}).get_lines().size() : 1;
    };
    // Without a font nothing can be measured, and the text stays one page.
    if (!font || lines_of(text) <= static_cast<size_t>(max_lines)) {
        pages_.push_back(text);
        return;
    }
    std::string page;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string candidate = page.empty() ? word : page + " " + word;
        // Tries the page with one more word; if that needs too many lines, the page is closed and
        // the word opens the next. A word too long by itself still gets a page, since the check on
        // an empty page prevents pushing a blank one.
        if (!page.empty() && lines_of(candidate) > static_cast<size_t>(max_lines)) {
            pages_.push_back(page);
            page = word;
        } else {
            page = candidate;
        }
        // Steps over the space. After the last word this passes the end of the text, which stops
        // the loop.
        start = end + 1;
    }
    if (!page.empty()) pages_.push_back(page);
}

void DialogueBox::show_page(size_t page) {
    page_ = page;
    // get_page_text() reads page_, so page_ is set first. Typing then restarts from zero and
    // _process() reveals the text.
    text_->set_text(get_page_text());
    text_->set_visible_characters(0);
    typed_ = 0;
    typed_seconds_ = 0.0;
    typing_ = true;
    waiting_press_ = false;
    arrow_->hide();
}

Task DialogueBox::run() {
    if (timeline_) co_await play(timeline_->events);
    // Makes sure that ended is emitted no more than once.
    if (reported_) co_return;
    reported_ = true;
    // Emitted before queue_free(), so listeners still find the box alive.
    ended.emit(timeline_name_);
    queue_free();
}

// Runs the events strictly in order, calling itself for the branches of a condition and, through
// show_choice(), for those of an option. The events are taken by reference across suspensions, so
// the timeline must outlive the box.
Task DialogueBox::play(const std::vector<DialogueEvent>& events) {
    for (const DialogueEvent& e : events) {
        switch (e.kind) {
            case DialogueEvent::LINE:
                co_await show_line(e);
                break;
            case DialogueEvent::CHOICE:
                co_await show_choice(e);
                break;
            case DialogueEvent::SET:
                // Without a variable store the assignment is skipped and the talk goes on.
                if (context_.variables) (*context_.variables)[e.variable] = e.text;
                break;
            case DialogueEvent::IF:
                co_await play(test(e) ? e.then_events : e.else_events);
                break;
            case DialogueEvent::SIGNAL:
                if (context_.emit_signal) context_.emit_signal(e.text, e.argument);
                break;
            case DialogueEvent::WAIT:
                co_await wait_seconds(this, e.seconds);
                break;
        }
    }
}

bool DialogueBox::test(const DialogueEvent& event) const {
    // There are three ways to decide. A comparison treats a missing variable as an empty string,
    // so comparing it with "" is true. Otherwise a stored variable counts as true when its text is
    // not empty, even if that text is "0". A name that is not stored is asked of read_value, and
    // without that function it is false. negate flips whichever result came out.
    bool result = false;
    if (event.compare) {
        std::string value;
        if (context_.variables) {
            const auto it = context_.variables->find(event.variable);
            if (it != context_.variables->end()) value = it->second;
        }
        result = value == event.text;
    } else if (context_.variables && context_.variables->contains(event.variable)) {
        result = !context_.variables->at(event.variable).empty();
    } else {
        result = context_.read_value && context_.read_value(event.variable);
    }
    return event.negate ? !result : result;
}

Task DialogueBox::show_line(const DialogueEvent& event) {
    box_->show();
    // The speaker goes first because the portrait changes the text's width, which paginate()
    // measures.
    set_speaker(event.speaker);
    paginate(tr(event.text));
    for (size_t p = 0; p < pages_.size(); ++p) {
        show_page(p);
        // One press per page; advance() emits pressed_ only after the page has been typed out.
        co_await wait_signal(pressed_);
    }
    waiting_press_ = false;
    arrow_->hide();
}

Task DialogueBox::show_choice(const DialogueEvent& event) {
    // From here the skip action is left to the buttons, and choose() accepts a pick.
    choosing_ = true;
    arrow_->hide();
    waiting_press_ = false;
    int index = 0;
    for (const DialogueEvent::Option& option : event.options) {
        auto* button = choices_->add_child(std::make_unique<UiDialogueButton>("Option" + std::to_string(index)));
        button->set_text(option.text);
        button->set_custom_minimum_size(choice_size());
        if (square_) button->get_label()->set_font_size(kSquareFontSize);
        // index is captured by value, so each button keeps its own number while the counter goes
        // on.
        button->pressed.connect(this, [this, index] { choose(index); });
        ++index;
    }
    const std::vector<UiDialogueButton*> buttons = get_choice_buttons();
    // The focus lets keys or a gamepad choose without a pointer.
    if (!buttons.empty()) buttons.front()->grab_focus();
    const int picked = co_await wait_signal(chosen_);
    // The buttons and the flag are cleared before the option's events play, because those may hold
    // a line or another choice that needs a fresh state.
    clear_choices();
    choosing_ = false;
    co_await play(event.options[static_cast<size_t>(picked)].events);
}

void DialogueBox::clear_choices() {
    // Deferred deletion, because the press that led here may still be inside one of these buttons'
    // signals.
    for (UiDialogueButton* b : get_choice_buttons()) b->queue_free();
}

}  // namespace qm
