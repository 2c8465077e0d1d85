#include "engine/gui/TextFitAudit.h"

#include <string>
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

// The text's drawn rectangle in the label's coordinates: its lines, outline included.
std::optional<Rect2> text_rect(const LabelControl& label) {
    const TextLayout& layout = label.get_layout();
    const Vector2 origin = label.get_text_origin();
    std::optional<Rect2> out;
    for (const LayoutLine& line : layout.get_lines()) {
        if (line.glyphs.empty()) continue;
        const Rect2 r(origin.x + line.left, origin.y + line.top, line.width, line.height);
        out = out ? out->merge(r) : r;
    }
    if (out) *out = out->grow(label.get_outline_size());
    return out;
}

// A text drawn at `local` in a control's coordinates stays inside the control, its box, every
// clipping window above it and the screen.
void check_drawn(const Control& control, const std::string& text, const Rect2& local, const Surroundings& around,
                 const Rect2& screen, std::vector<TextFitAudit::Problem>& problems) {
    const auto add = [&](std::string what) { problems.push_back({control.get_path(), text, std::move(what)}); };
    const Rect2 own({}, control.get_size());
    if (runs_past(local, own, false)) add("wider or taller than its control: " + sizes(local, own));
    const Rect2 drawn = Control::bounding_box(control.get_screen_transform(), local);
    for (const Bound& box : around.boxes) {
        if (runs_past(drawn, box.rect, box.sideways_only)) add(std::string("runs out of its ") + box.kind + ": " + sizes(drawn, box.rect));
    }
    for (const Bound& clip : around.clips) {
        if (runs_past(drawn, clip.rect, clip.sideways_only)) add(std::string("cut by its ") + clip.kind + ": " + sizes(drawn, clip.rect));
    }
    if (runs_past(drawn, screen, false)) add("off the screen: " + sizes(drawn, screen));
}

void check_label(const LabelControl& label, const Surroundings& around, const Rect2& screen,
                 std::vector<TextFitAudit::Problem>& problems) {
    const std::string shown = label.get_shown_text();
    if (shown.empty() || label.get_visible_characters() == 0) return;
    if (label.get_modulate_in_tree().a * label.get_self_modulate().a < 0.05) return;
    const TextLayout& layout = label.get_layout();
    if (layout.get_missing_count() > 0)
        problems.push_back({label.get_path(), shown, std::to_string(layout.get_missing_count()) + " characters have no glyph"});
    if (const std::optional<Rect2> local = text_rect(label)) check_drawn(label, shown, *local, around, screen, problems);
}

// A text drawn straight on the canvas (a notice line, a floating number) has no box of its own and
// may stand anywhere in the world, so only its glyphs are looked at.
void check_drawn_text(const Label& text, std::vector<TextFitAudit::Problem>& problems) {
    if (text.get_shown_text().empty() || text.get_modulate_in_tree().a * text.get_self_modulate().a < 0.05) return;
    const int missing = text.get_layout().get_missing_count();
    if (missing > 0) problems.push_back({text.get_path(), text.get_shown_text(), std::to_string(missing) + " characters have no glyph"});
}

void check_tabs(const TabContainer& tabs, const Surroundings& around, const Rect2& screen,
                std::vector<TextFitAudit::Problem>& problems) {
    const int n = tabs.get_tab_count();
    if (n == 0) return;
    const Rect2 row = tabs.get_tab_rect(0).merge(tabs.get_tab_rect(n - 1));
    check_drawn(tabs, "tab row ending \"" + tabs.get_tab_title(n - 1) + "\"", row, around, screen, problems);
}

void walk(const Node& node, Surroundings around, const Rect2& screen, std::vector<TextFitAudit::Problem>& problems) {
    if (const auto* layer = dynamic_cast<const CanvasLayer*>(&node); layer && !layer->is_visible()) return;
    if (const CanvasItem* item = node.as_canvas_item(); item && !item->is_visible()) return;
    if (const auto* text = dynamic_cast<const Label*>(&node)) check_drawn_text(*text, problems);
    if (const auto* control = dynamic_cast<const Control*>(&node)) {
        if (const auto* label = dynamic_cast<const LabelControl*>(control)) check_label(*label, around, screen, problems);
        if (const auto* tabs = dynamic_cast<const TabContainer*>(control)) check_tabs(*tabs, around, screen, problems);
        const Rect2 rect = control->get_screen_rect();
        if (dynamic_cast<const ScrollContainer*>(control)) {
            // The list scrolls its rows into view up and down, never sideways.
            around.clips.push_back({rect, true, "scrolling window"});
            for (Bound& box : around.boxes) box.sideways_only = true;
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
