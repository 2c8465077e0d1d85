/*
 * Hands the events from make to the menu through a meta value, since the scene's constructor takes
 * no arguments. _ready gives them to the menu before showing the popup, and an empty array stands
 * in when none were set.
 */
#include "UI/DayProgressRecap.h"

#include "UI/DayProgressRecapMenu.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

DayProgressRecap::DayProgressRecap() : PopupControl("DayProgressRecap") {
    auto menu = std::make_unique<DayProgressRecapMenu>(this);
    // Taken before the move, which leaves `menu` empty.
    recap_menu_ = menu.get();
    set_menu(std::move(menu));
    free_on_hide = true;
}

void DayProgressRecap::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<DayProgressRecap>(); });
}

std::unique_ptr<DayProgressRecap> DayProgressRecap::make(const Value& events) {
    auto recap = std::make_unique<DayProgressRecap>();
    recap->set_meta("progress", events);
    return recap;
}

void DayProgressRecap::_ready() {
    PopupControl::_ready();
    recap_menu_->start(get_meta("progress", Value::array()));
    show();
}

}  // namespace qm
