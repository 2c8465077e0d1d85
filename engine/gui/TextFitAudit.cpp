#include "engine/gui/TextFitAudit.h"

#include <string>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/gui/BaseButton.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/Panel.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/TabContainer.h"
#include "engine/render/CanvasLayer.h"
#include "engine/text/Label.h"

namespace qm {
namespace {

// A rectangle a text must stay within; a scrolling window bounds it only sideways.
struct Bound {
    Rect2 rect;
    bool sideways_only = false;
    const char* kind = "";
};

// What the walk carries down: the nearest panel with the buttons inside it, and every clipping
// window above. A panel starts afresh, so a tooltip's panel under a small button may stand
// outside that button.
struct Surroundings {
    std::vector<Bound> boxes;
    std::vector<Bound> clips;
    std::optional<Rect2> scroll_window;  // the innermost scrolling window
};

std::string sizes(const Rect2& inner, const Rect2& outer) {
    char line[160];
    std::snprintf(line, sizeof line, "text %.1f,%.1f %.1fx%.1f in %.1f,%.1f %.1fx%.1f", inner.position.x, inner.position.y,
                  inner.size.x, inner.size.y, outer.position.x, outer.position.y, outer.size.x, outer.size.y);
    return line;
}

// Whether `inner` runs past `outer` on the axes asked for.
bool runs_past(const Rect2& inner, const Rect2& outer, bool sideways_only) {
    const double s = TextFitAudit::kSlack;
    if (inner.position.x < outer.position.x - s || inner.end().x > outer.end().x + s) return true;
    if (sideways_only) return false;
    return inner.position.y < outer.position.y - s || inner.end().y > outer.end().y + s;
}

// A text drawn at `drawn` on the canvas stays inside its box, every clipping window above it
// and, when `on_screen` asks, the screen.
void check_surroundings(const Node& node, const std::string& text, const Rect2& drawn, const Surroundings& around,
                        const Rect2& screen, bool on_screen, std::vector<TextFitAudit::Problem>& problems) {
    const auto add = [&](std::string what) { problems.push_back({node.get_path(), text, std::move(what)}); };
    for (const Bound& box : around.boxes) {
        if (runs_past(drawn, box.rect, box.sideways_only)) add(std::string("runs out of its ") + box.kind + ": " + sizes(drawn, box.rect));
    }
    for (const Bound& clip : around.clips) {
        if (runs_past(drawn, clip.rect, clip.sideways_only)) add(std::string("cut by its ") + clip.kind + ": " + sizes(drawn, clip.rect));
    }
    if (!on_screen) return;
    // Inside a scrolling window only the part the window shows must be on the screen: rows
    // below its foot wait to be scrolled up.
    Rect2 shown = drawn;
    if (around.scroll_window) {
        const double top = std::max(drawn.position.y, around.scroll_window->position.y);
        const double foot = std::min(drawn.end().y, around.scroll_window->end().y);
        if (foot <= top) return;
        shown.position.y = top;
        shown.size.y = foot - top;
    }
    if (runs_past(shown, screen, false)) add("off the screen: " + sizes(shown, screen));
}

// A text drawn at `local` in a control's coordinates stays inside the control, its box, every
// clipping window above it and the screen.
void check_drawn(const Control& control, const std::string& text, const Rect2& local, const Surroundings& around,
                 const Rect2& screen, std::vector<TextFitAudit::Problem>& problems) {
    const Rect2 own({}, control.get_size());
    if (runs_past(local, own, false)) {
        problems.push_back({control.get_path(), text, "wider or taller than its control: " + sizes(local, own)});
    }
    const Rect2 drawn = Control::bounding_box(control.get_screen_transform(), local);
    check_surroundings(control, text, drawn, around, screen, true, problems);
}

// The lines of a layout drawn from `origin`, outline included; none for an empty layout.
std::optional<Rect2> lines_rect(const TextLayout& layout, const Vector2& origin, int outline) {
    std::optional<Rect2> out;
    for (const LayoutLine& line : layout.get_lines()) {
        if (line.glyphs.empty()) continue;
        const Rect2 r(origin.x + line.left, origin.y + line.top, line.width, line.height);
        out = out ? out->merge(r) : r;
    }
    if (out) *out = out->grow(outline);
    return out;
}

void check_label(const LabelControl& label, const Surroundings& around, const Rect2& screen,
                 std::vector<TextFitAudit::Problem>& problems) {
    const std::string shown = label.get_shown_text();
    if (shown.empty() || label.get_visible_characters() == 0) return;
    if (label.get_modulate_in_tree().a * label.get_self_modulate().a < 0.05) return;
    const TextLayout& layout = label.get_layout();
    if (layout.get_missing_count() > 0)
        problems.push_back({label.get_path(), shown, std::to_string(layout.get_missing_count()) + " characters have no glyph"});
    if (const std::optional<Rect2> local = lines_rect(layout, label.get_text_origin(), label.get_outline_size())) {
        check_drawn(label, shown, *local, around, screen, problems);
    }
}

// A text laid on a layer or in the world (a notice's line, a number over an object): its glyphs,
// its box and clipping windows, and the screen when it sits on a fixed layer (a world text
// leaves the view as the camera moves on).
void check_free_text(const Label& text, const Surroundings& around, const Rect2& screen,
                     std::vector<TextFitAudit::Problem>& problems) {
    const std::string shown = text.get_shown_text();
    if (shown.empty() || text.get_modulate_in_tree().a * text.get_self_modulate().a < 0.05) return;
    const TextLayout& layout = text.get_layout();
    if (layout.get_missing_count() > 0)
        problems.push_back({text.get_path(), shown, std::to_string(layout.get_missing_count()) + " characters have no glyph"});
    const std::optional<Rect2> local = lines_rect(layout, {}, text.get_style().outline_size);
    if (!local) return;
    const CanvasLayer* layer = CanvasLayer::find_layer_of(&text);
    const bool fixed = layer && !layer->is_following_viewport();
    const Rect2 drawn = Control::bounding_box(Control::screen_transform_of(&text), *local);
    check_surroundings(text, shown, drawn, around, screen, fixed, problems);
}

void check_tabs(const TabContainer& tabs, const Surroundings& around, const Rect2& screen,
                std::vector<TextFitAudit::Problem>& problems) {
    const int n = tabs.get_tab_count();
    if (n == 0) return;
    const Rect2 row = tabs.get_tab_rect(0).merge(tabs.get_tab_rect(n - 1));
    check_drawn(tabs, "tab row ending \"" + tabs.get_tab_title(n - 1) + "\"", row, around, screen, problems);
}

void walk(const Node& node, Surroundings around, const Rect2& screen, std::vector<TextFitAudit::Problem>& problems) {
    if (const CanvasLayer* layer = node.as_canvas_layer(); layer && !layer->is_visible()) return;
    if (const CanvasItem* item = node.as_canvas_item(); item && !item->is_visible()) return;
    if (const auto* text = dynamic_cast<const Label*>(&node)) check_free_text(*text, around, screen, problems);
    if (const auto* control = dynamic_cast<const Control*>(&node)) {
        if (const auto* label = dynamic_cast<const LabelControl*>(control)) check_label(*label, around, screen, problems);
        if (const auto* tabs = dynamic_cast<const TabContainer*>(control)) check_tabs(*tabs, around, screen, problems);
        const Rect2 rect = control->get_screen_rect();
        if (dynamic_cast<const ScrollContainer*>(control)) {
            // The list scrolls its rows into view up and down, never sideways.
            around.clips.push_back({rect, true, "scrolling window"});
            for (Bound& box : around.boxes) box.sideways_only = true;
            around.scroll_window = rect;
        } else if (control->is_clipping_contents()) {
            around.clips.push_back({rect, false, "clipping box"});
        }
        if (dynamic_cast<const Panel*>(control) || dynamic_cast<const PanelContainer*>(control)) {
            around.boxes = {Bound{rect, false, "panel"}};
        } else if (dynamic_cast<const BaseButton*>(control)) {
            around.boxes.push_back({rect, false, "button"});
        }
    }
    for (const Node* child : node.get_children()) walk(*child, around, screen, problems);
}

}  // namespace

std::vector<TextFitAudit::Problem> TextFitAudit::check(const Node& root, const Rect2& screen) {
    std::vector<Problem> problems;
    walk(root, {}, screen, problems);
    return problems;
}

std::string TextFitAudit::describe(const std::vector<Problem>& problems) {
    std::string out;
    for (const Problem& p : problems) out += p.path + " \"" + p.text + "\": " + p.what + "\n";
    return out;
}

}  // namespace qm
