/*
 * Holds the text as code points and edits it at a caret and a selection anchor. Events enter
 * through _gui_input; keys go on to key_press, which moves the caret with move_caret or alters
 * text_. Edits by key, typing, cut and paste finish in changed(), which drops the cached layout,
 * scrolls to the caret and then emits text_changed. Drawing, scrolling and hit testing share
 * caret_x, so what is seen and what is clicked agree. caret_ and anchor_ must stay within
 * text_.size().
 */
#include "engine/gui/LineEdit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/gui/Clipboard.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventMouseMotion.h"
#include "engine/text/TextDrawer.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
// Characters a one-line field keeps: no line breaks, tabs or other control characters.
bool is_typable(char32_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0); }

// Filters after decoding, so whole characters are dropped, not bytes: "a", tab, "b", newline comes
// out as "ab".
std::u32string typable(std::string_view utf8) {
    std::u32string out;
    for (char32_t c : utf8::to_utf32(utf8)) {
        if (is_typable(c)) out.push_back(c);
    }
    return out;
}
}  // namespace

LineEdit::LineEdit(std::string name) : Control(std::move(name)) {
    set_focus_mode(FocusMode::All);
    focus_entered.connect(this, [this] {
        // Restarting the blink shows a solid caret from the first frame of focus.
        blink_ = 0.0;
        caret_shown_ = true;
    });
    // A selection belongs to the field being worked on; leaving it lets go of it.
    focus_exited.connect(this, [this] {
        deselect();
        selecting_ = false;
    });
}

std::string LineEdit::get_text() const { return utf8::from_utf32(text_); }

void LineEdit::set_text(const std::string& text) {
    text_ = typable(text);
    // Cut after filtering, so dropped control characters do not use up the limit.
    if (max_length_ > 0 && text_.size() > max_length_) text_.resize(max_length_);
    caret_ = text_.size();
    anchor_ = caret_;
    // The layout must be marked stale before keep_caret_visible(), which measures the new text
    // through it.
    layout_valid_ = false;
    keep_caret_visible();
}

void LineEdit::set_max_length(size_t characters) {
    max_length_ = characters;
    if (max_length_ > 0 && text_.size() > max_length_) {
        text_.resize(max_length_);
        // Both ends of the selection are pulled back inside the shortened text. Unlike set_text, a
        // cut here emits text_changed; a limit the text already fits emits nothing.
        caret_ = std::min(caret_, text_.size());
        anchor_ = std::min(anchor_, text_.size());
        changed();
    }
}

void LineEdit::set_editable(bool on) {
    // Set before the call below, so is_input_disabled() already answers with the new state.
    editable_ = on;
    input_disabled_changed();
}

void LineEdit::set_caret_column(size_t column) { move_caret(column, false); }

void LineEdit::move_caret(size_t column, bool extend) {
    // Clamping here lets callers pass a column past the end, as the Right key does with caret_ +
    // 1.
    caret_ = std::min(column, text_.size());
    if (!extend) anchor_ = caret_;
    blink_ = 0.0;
    caret_shown_ = true;
    keep_caret_visible();
}

void LineEdit::insert_text_at_caret(std::string_view utf8) {
    // Filtered before anything is erased: input with nothing typable in it leaves the selection
    // alone.
    std::u32string add = typable(utf8);
    if (add.empty()) return;
    const bool erased = erase_selection();
    // Room is counted after the erase, so replaced characters free their places. With a limit of 5
    // and 3 of 5 characters selected, pasting 4 inserts the first 3. The inner min keeps the
    // unsigned subtraction from wrapping.
    if (max_length_ > 0) add.resize(std::min(add.size(), max_length_ - std::min(max_length_, text_.size())));
    if (add.empty()) {
        if (erased) changed();
        return;
    }
    text_.insert(caret_, add);
    caret_ += add.size();
    anchor_ = caret_;
    changed();
}

std::string LineEdit::get_selected_text() const {
    return utf8::from_utf32(text_.substr(selection_from(), selection_to() - selection_from()));
}

void LineEdit::select(size_t from, size_t to) {
    // The anchor goes first and move_caret leaves it there. The ends may come reversed: select(5,
    // 2) covers characters 2 to 5 with the caret at 2.
    anchor_ = std::min(from, text_.size());
    move_caret(to, true);
}

void LineEdit::select_all() { select(0, text_.size()); }

void LineEdit::deselect() { anchor_ = caret_; }

// Does not call changed(): a caller that gets true must do so, or the layout stays stale and no
// signal goes out.
bool LineEdit::erase_selection() {
    if (!has_selection()) return false;
    const size_t from = selection_from();
    text_.erase(from, selection_to() - from);
    caret_ = anchor_ = from;
    return true;
}

void LineEdit::copy_selection() const {
    if (has_selection()) Clipboard::set_text(get_selected_text());
}

void LineEdit::cut_selection() {
    if (!editable_ || !has_selection()) return;
    // Copy comes first, since erasing collapses the selection.
    copy_selection();
    erase_selection();
    changed();
}

void LineEdit::paste() {
    if (editable_) insert_text_at_caret(Clipboard::get_text());
}

void LineEdit::changed() {
    layout_valid_ = false;
    blink_ = 0.0;
    caret_shown_ = true;
    keep_caret_visible();
    // Emitted last, so listeners find text, caret and scroll already settled.
    text_changed.emit(get_text());
}

// Rebuilt on demand when the text was marked stale or the theme now gives another font object. The
// reference points at the cached member, so a later rebuild changes what it shows.
const TextLayout& LineEdit::layout() const {
    Font& font = theme_font();
    if (layout_valid_ && layout_font_ == &font) return layout_;
    layout_ = TextLayout::build(font, utf8::from_utf32(text_));
    layout_valid_ = true;
    layout_font_ = &font;
    return layout_;
}

// Scrolling moves the start of the text leftwards: a margin of 4 with a scroll of 30 gives -26.
double LineEdit::text_left() const { return stylebox("line_edit").get_content_margin() - scroll_; }

double LineEdit::caret_x(size_t column) const {
    const TextLayout& l = layout();
    double x = 0.0;
    if (!l.get_lines().empty()) {
        // One glyph per character on a single line.
        const std::vector<LayoutGlyph>& glyphs = l.get_lines().front().glyphs;
        // Column n sits at the right edge of glyph n - 1; column 0, or an empty text, sits at the
        // text's start.
        const size_t n = std::min(column, glyphs.size());
        if (n > 0) x = glyphs[n - 1].position.x + glyphs[n - 1].advance;
    }
    return text_left() + x;
}

// Tries every boundary, both ends included, so a point beyond the text gives column 0 or the last
// one. The strict comparison keeps the lower column on a tie.
size_t LineEdit::column_at(double x) const {
    size_t best = 0;
    double best_distance = std::abs(caret_x(0) - x);
    for (size_t c = 1; c <= text_.size(); ++c) {
        const double d = std::abs(caret_x(c) - x);
        if (d < best_distance) {
            best_distance = d;
            best = c;
        }
    }
    return best;
}

void LineEdit::keep_caret_visible() {
    const double margin = stylebox("line_edit").get_content_margin();
    // At least 1, so a field narrower than its margins, or not yet sized, still scrolls by a
    // positive width.
    const double inner = std::max(1.0, get_size().x - 2 * margin);
    const double x = caret_x(caret_) - text_left();  // from the text's start
    // Scrolls just far enough to bring the caret to the nearer edge. With 100 inside, a caret at
    // 130 sets the scroll to 30; moving it back to 20 then sets 20.
    if (x - scroll_ > inner) scroll_ = x - inner;
    if (x < scroll_) scroll_ = x;
    scroll_ = std::max(0.0, scroll_);
}

Vector2 LineEdit::get_minimum_size() const {
    const StyleBox& box = stylebox("line_edit");
    const double m = 2 * box.get_content_margin();
    // Without a font face a line counts as 16. With a content margin of 4 that gives a minimum of
    // 40 by 24.
    const double line = theme_font().get_primary_face() ? TextLayout::measure(theme_font(), "Ay").y : 16.0;
    return {m + line * 2, m + line};
}

// True means the key was consumed, even where it had no effect, such as Backspace at the start.
// _gui_input calls this only while the field is editable.
bool LineEdit::key_press(InputEvent& event) {
    auto* key = dynamic_cast<InputEventKey*>(&event);
    if (!key || !key->is_pressed()) return false;
    const bool extend = key->get_shift();
    switch (key->get_keycode()) {
        case SDLK_LEFT:
            // Without Shift, Left over a selection lands at its start, as Right does at its end.
            move_caret(has_selection() && !extend ? selection_from() : caret_ - std::min<size_t>(caret_, 1), extend);
            return true;
        case SDLK_RIGHT:
            move_caret(has_selection() && !extend ? selection_to() : caret_ + 1, extend);
            return true;
        case SDLK_HOME: move_caret(0, extend); return true;
        case SDLK_END: move_caret(text_.size(), extend); return true;
        case SDLK_BACKSPACE:
            if (erase_selection()) {
                changed();
            } else if (caret_ > 0) {
                text_.erase(--caret_, 1);
                // The anchor follows the caret; left behind, it would make a selection of one
                // character.
                anchor_ = caret_;
                changed();
            }
            return true;
        case SDLK_DELETE:
            if (erase_selection()) {
                changed();
            } else if (caret_ < text_.size()) {
                text_.erase(caret_, 1);
                changed();
            }
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: text_entered.emit(get_text()); return true;
        default: break;
    }
    if (key->get_ctrl() && shortcut(*key)) return true;
    // Text that comes with Ctrl, Alt or Meta held is not inserted, and the event stays unhandled
    // for others.
    if (key->get_text().empty() || key->get_ctrl() || key->get_alt() || key->get_meta()) return false;
    insert_text_at_caret(key->get_text());
    return true;
}

bool LineEdit::shortcut(const InputEventKey& key) {
    switch (key.get_keycode()) {
        case SDLK_a: select_all(); return true;
        case SDLK_c: copy_selection(); return true;
        case SDLK_x: cut_selection(); return true;
        case SDLK_v: paste(); return true;
        default: return false;
    }
}

void LineEdit::_gui_input(InputEvent& event) {
    if (auto* mb = dynamic_cast<InputEventMouseButton*>(&event)) {
        if (mb->get_button_index() != MOUSE_BUTTON_LEFT) return;
        // The release takes this path too: it ends the drag without moving the caret.
        selecting_ = mb->is_pressed();
        if (selecting_) move_caret(column_at(mb->get_position().x), mb->get_shift());
        event.set_handled();
        return;
    }
    if (auto* mm = dynamic_cast<InputEventMouseMotion*>(&event)) {
        // A press dragged across the text selects from where it went down.
        if (selecting_ && mm->get_button_mask() != 0) {
            move_caret(column_at(mm->get_position().x), true);
            event.set_handled();
        }
        return;
    }
    if (editable_ && key_press(event)) event.set_handled();
}

// Ends the drag but keeps what was selected so far.
void LineEdit::_press_cancelled() { selecting_ = false; }

void LineEdit::_process(double delta) {
    Control::_process(delta);
    if (!has_focus()) return;
    blink_ += delta;
    if (blink_ >= kCaretBlink) {
        // Keeps the remainder, so the rhythm does not drift: 0.7 s after a reset the caret has
        // flipped once and 0.2 s is carried over.
        blink_ = std::fmod(blink_, kCaretBlink);
        caret_shown_ = !caret_shown_;
    }
}

void LineEdit::_draw(Canvas& canvas) {
    const Rect2 whole({}, get_size());
    const StyleBox& box = stylebox("line_edit");
    box.draw(canvas, whole);
    const Rect2 inner = box.content_rect(whole);
    // Scrolled text can reach past both edges, so text, selection and caret are clipped to the
    // content area.
    canvas.push_clip_rect(inner);
    const double line_h = TextLayout::measure(theme_font(), "Ay").y;
    const double top = std::floor((get_size().y - line_h) / 2);
    TextStyle style;
    if (text_.empty()) {
        if (!placeholder_.empty()) {
            style.color = theme_color("placeholder_color");
            TextDrawer::draw(canvas, TextLayout::build(theme_font(), tr(placeholder_)), {inner.position.x, top}, style);
        }
    } else {
        if (has_selection()) {
            const double x0 = caret_x(selection_from()), x1 = caret_x(selection_to());
            // Drawn before the text, so the glyphs lie on top. Both edges are floored before
            // subtracting, which keeps the rectangle on whole units.
            canvas.draw_rect(Rect2(std::floor(x0), top, std::floor(x1) - std::floor(x0), line_h),
                             theme_color("selection_color"));
        }
        style.color = theme_color(editable_ ? "font_color" : "font_color_muted");
        TextDrawer::draw(canvas, layout(), {text_left(), top}, style);
    }
    if (has_focus() && editable_ && caret_shown_) {
        canvas.draw_rect(Rect2(std::floor(caret_x(caret_)), top, theme_constant("caret_width"), line_h),
                         theme_color("caret_color"));
    }
    canvas.pop_clip_rect();
    // After the pop, so the clip does not cut the focus mark.
    draw_focus(canvas);
}

}  // namespace qm
