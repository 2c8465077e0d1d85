#pragma once
#include <algorithm>
#include <string>

#include "engine/gui/Control.h"
#include "engine/text/TextLayout.h"

namespace qm {

class InputEventKey;

// A one-line text field. The text is kept as characters (code points), so the caret and
// Backspace move over whole characters whatever their UTF-8 length; typed text that is not
// well-formed UTF-8 comes in as U+FFFD, and control characters are left out. Left, Right,
// Home, End, Backspace and Delete edit; Enter emits `text_entered`. Every change of the text
// emits `text_changed`. A press places the caret at the nearest character boundary.
//
// Shift with the caret keys (or a press dragged, or a Shift+press) selects; Ctrl+A selects
// all. Typing, pasting, Backspace and Delete replace what is selected. Ctrl+C, Ctrl+X and
// Ctrl+V copy, cut and paste through the system clipboard.
class LineEdit : public Control {
public:
    // Half a blink of the caret, in seconds.
    static constexpr double kCaretBlink = 0.5;

    explicit LineEdit(std::string name = "LineEdit");

    std::string get_text() const;
    // Sets the text without emitting `text_changed`; the caret goes to its end.
    void set_text(const std::string& text);
    // A translation key shown greyed out while the field is empty.
    void set_placeholder(std::string key) { placeholder_ = std::move(key); }
    const std::string& get_placeholder() const { return placeholder_; }
    // In characters; 0 for no limit. Longer texts are cut.
    void set_max_length(size_t characters);
    size_t get_max_length() const { return max_length_; }
    bool is_editable() const { return editable_; }
    // A field that is not editable lets go of the focus and cannot take it.
    void set_editable(bool on);
    bool is_input_disabled() const override { return !editable_; }

    // The caret, in characters from the start.
    size_t get_caret_column() const { return caret_; }
    void set_caret_column(size_t column);
    size_t get_length() const { return text_.size(); }
    // Inserts at the caret (as typing does, over the selection) and emits `text_changed`.
    void insert_text_at_caret(std::string_view utf8);

    // The selection runs between the caret and where it was started; empty when they meet.
    bool has_selection() const { return selection_from() != selection_to(); }
    // The selection's bounds in characters, from <= to.
    size_t get_selection_from() const { return selection_from(); }
    size_t get_selection_to() const { return selection_to(); }
    std::string get_selected_text() const;
    // Selects the characters from `from` to `to`, the caret at `to`.
    void select(size_t from, size_t to);
    void select_all();
    void deselect();
    // The selection onto the clipboard; cut also removes it (when editable).
    void copy_selection() const;
    void cut_selection();
    // The clipboard's text at the caret, over the selection (when editable).
    void paste();
    // The character boundary nearest a point of the control's coordinates.
    size_t column_at(double x) const;
    // The x of a character boundary in the control's coordinates.
    double caret_x(size_t column) const;

    Vector2 get_minimum_size() const override;
    void _gui_input(InputEvent& event) override;
    void _press_cancelled() override;
    void _process(double delta) override;
    void _draw(Canvas& canvas) override;

    Signal<std::string> text_changed;
    Signal<std::string> text_entered;

private:
    bool key_press(InputEvent& event);
    // Ctrl shortcuts: select all, copy, cut, paste.
    bool shortcut(const InputEventKey& key);
    // Moves the caret, extending the selection when `extend`, otherwise dropping it.
    void move_caret(size_t column, bool extend);
    size_t selection_from() const { return std::min(anchor_, caret_); }
    size_t selection_to() const { return std::max(anchor_, caret_); }
    // Removes the selected characters; false when nothing is selected.
    bool erase_selection();
    void changed();
    const TextLayout& layout() const;
    // The x inside the field where the text starts, scrolled so the caret shows.
    double text_left() const;
    void keep_caret_visible();

    std::u32string text_;
    std::string placeholder_;
    size_t caret_ = 0;
    // Where the selection started; equal to the caret when nothing is selected.
    size_t anchor_ = 0;
    // A press is held in the field: moves of the pointer select.
    bool selecting_ = false;
    size_t max_length_ = 0;
    bool editable_ = true;
    double blink_ = 0.0;
    bool caret_shown_ = true;
    double scroll_ = 0.0;
    mutable TextLayout layout_;
    mutable bool layout_valid_ = false;
    mutable const Font* layout_font_ = nullptr;
};

}  // namespace qm
