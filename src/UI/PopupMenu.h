#pragma once
#include <memory>
#include <string>

#include "UI/PopupAnswers.h"
#include "engine/gui/Panel.h"

namespace qm {

class Button;

// A popup's plain content panel: a box with a close button in its corner. Windows place their
// own content on it; the close button closes the popup.
class PopupMenu : public Panel, public PopupAnswers {
public:
    static constexpr const char* kCloseText = "X";
    static constexpr double kCloseSize = 28.0;
    static constexpr double kCloseInset = 10.0;

    explicit PopupMenu(const Vector2& size, std::string name = "PopupMenu");

    Button* get_close_button() const { return close_button_; }

    // The close button of a popup panel `size` wide, in its top-right corner.
    static std::unique_ptr<Button> make_close_button(double panel_width);

private:
    Button* close_button_ = nullptr;
};

}  // namespace qm
