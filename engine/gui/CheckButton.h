#pragma once
#include "engine/gui/Button.h"

namespace qm {

// A toggle with the skin's check box ("checkbox_off", "checkbox_on") and its text beside it;
// the row lights up under the pointer.
class CheckButton : public Button {
public:
    explicit CheckButton(std::string name = "CheckButton");

    Vector2 get_minimum_size() const override;
    void _draw(Canvas& canvas) override;

protected:
    void layout_children() override;

private:
    const TextureRegion& box_picture() const;
};

}  // namespace qm
