#pragma once
#include <memory>

#include "UI/PopupControl.h"
#include "engine/core/Value.h"

namespace qm {

class DayProgressRecapMenu;

// The morning recap: a modal popup that pages through the night's sale and each skill level
// reached, then frees itself. The events come as its meta value "progress"; it opens once ready.
// Cancel closes it early.
class DayProgressRecap : public PopupControl {
public:
    static constexpr const char* kSceneName = "src/UI/DayProgressRecap";

    DayProgressRecap();
    static void register_scene();
    // A recap of `events` that frees itself once hidden.
    static std::unique_ptr<DayProgressRecap> make(const Value& events);

    void _ready() override;

    DayProgressRecapMenu* get_recap_menu() const { return recap_menu_; }

private:
    DayProgressRecapMenu* recap_menu_ = nullptr;
};

}  // namespace qm
