#pragma once
#include <string>

#include "engine/gui/LabelControl.h"

namespace qm {

// A label of rich text: colour spans and links in its markup ([color=...], [url=...]; see
// RichText), wrapped to its width. Links show in the theme's "link_color" (unless coloured)
// and underlined; a press on one emits its target. Nothing is opened here: whoever listens
// decides what a target means.
class RichTextLabel : public LabelControl {
public:
    explicit RichTextLabel(std::string name = "RichTextLabel");

    // The link under a point of the control's coordinates, "" when none.
    std::string link_at(const Vector2& local) const;

    void _gui_input(InputEvent& event) override;
    void _draw(Canvas& canvas) override;

    // A link was pressed: its target.
    Signal<std::string> meta_clicked;

protected:
    std::vector<TextSpan> make_spans(const std::string& shown) const override;
};

}  // namespace qm
