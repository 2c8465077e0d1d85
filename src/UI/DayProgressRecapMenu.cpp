/*
 * Sorts a day's events into an ordered queue of pages and shows them one at a time. start() fills
 * the queue and calls queue_next(); from then on the visible page drives the sequence, because its
 * done signal calls queue_next() again. An empty queue closes the popup and sets hidden, after
 * which queue_next() does nothing.
 */
#include "UI/DayProgressRecapMenu.h"

#include "Level/StoryDayProgress.h"
#include "UI/DayProgressRecap.h"
#include "UI/DayProgressRecapLevelUp.h"
#include "UI/DayProgressRecapShipping.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"

namespace qm {

DayProgressRecapMenu::DayProgressRecapMenu(DayProgressRecap* popup) : Panel("DayProgressRecapMenu"), popup_(popup) {
    set_custom_minimum_size({kWidth, kHeight});
    set_size({kWidth, kHeight});
    shipping_ = add_child(std::make_unique<DayProgressRecapShipping>());
    level_up_ = add_child(std::make_unique<DayProgressRecapLevelUp>());
    for (DayProgressRecapPage* page : {static_cast<DayProgressRecapPage*>(shipping_), static_cast<DayProgressRecapPage*>(level_up_)}) {
        page->set_position({0.0, 0.0});
        page->set_size({kWidth, kHeight});
        page->hide();
        page->done.connect(this, [this] { queue_next(); });
    }
}

void DayProgressRecapMenu::start(const Value& progress) {
    events = progress.is_array() ? progress : Value::array();
    queue.clear();
    // The outer loop fixes the page order whatever the event order: level-up, sale, level-up is
    // queued as sale, level-up, level-up.
    for (int type : {StoryDayProgress::SHIPPING_DONE, StoryDayProgress::LEVEL_UP}) {
        DayProgressRecapPage* page = type == StoryDayProgress::SHIPPING_DONE ? static_cast<DayProgressRecapPage*>(shipping_)
                                                                              : static_cast<DayProgressRecapPage*>(level_up_);
        for (const Value& event : events) {
            if (event.is_object() && event.value("type", -1.0) == type) queue.emplace_back(page, event);
        }
    }
    queue_next();
}

void DayProgressRecapMenu::queue_next() {
    if (hidden) return;
    if (!queue.empty()) {
        // This copies the pair, so page and event stay valid after the erase below.
        auto [page, event] = queue.front();
        queue.erase(queue.begin());
        shipping_->hide();
        level_up_->hide();
        page->display(event);
        return;
    }
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->popdown();
    // Set before the popup hides, so a call that comes back here meanwhile stops at the guard.
    hidden = true;
    if (popup_) popup_->hide();
}

}  // namespace qm
