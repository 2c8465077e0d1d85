/*
 * Plays the sale as a timed sequence. display() resets the page, copies the usable entries into
 * the queue, starts the total counting and adds the first row; next_item_timer_ then calls
 * add_next_row() until the queue is empty, and that last call brings in the OK button. The count
 * and the rows run independently of each other, so the total may still be climbing when rows stop
 * arriving.
 */
#include "UI/DayProgressRecapShipping.h"

#include <cmath>

#include "UI/DayProgressRecapShippingItem.h"
#include "UI/UiDialogueButton.h"
#include "Utils/GameUtils.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/text/TranslationServer.h"

namespace qm {

DayProgressRecapShipping::DayProgressRecapShipping() : DayProgressRecapPage("Shipping", kPageSound) {
    total_label_ = add_child(std::make_unique<LabelControl>("Total"));
    total_label_->set_translate(false);
    total_label_->set_font_size(kTotalFontSize);
    total_label_->set_align(HorizontalAlignment::Center);
    next_item_timer_ = add_child(std::make_unique<Timer>("NextItemTimer", kNextItemSeconds, true));
    next_item_timer_->timeout.connect(this, [this] { add_next_row(); });
    // Runs beside the base class's resize handler, which places the title and OK. At 560 by 470
    // the list area starts at 24 + 40 + 34 + 8 = 106 and is 470 - 106 - 48 - 40 = 276 high; the
    // list is 500 wide, 12 less than its scroll area.
    resized.connect(this, [this] {
        const Vector2 size = get_size();
        total_label_->set_position({kPadding, kPadding + kTitleHeight});
        total_label_->set_size({size.x - 2.0 * kPadding, kTotalHeight});
        const double top = kPadding + kTitleHeight + kTotalHeight + 8.0;
        scroll_->set_position({kPadding, top});
        scroll_->set_size({size.x - 2.0 * kPadding, size.y - top - kPadding * 2.0 - kOkHeight});
        list_->set_custom_minimum_size({size.x - 2.0 * kPadding - 12.0, 0.0});
    });
}

void DayProgressRecapShipping::set_total(int value) {
    total = value;
    total_label_->set_text(TranslationServer::translate(kTotalKey, {GameUtils::format_total(value)}));
}

void DayProgressRecapShipping::display(const Value& event) {
    play_page_sound();
    title_->set_text(tr(kTitleKey));
    clear_list();
    ok_->hide();
    queue.clear();
    if (event.contains("items") && event["items"].is_array()) {
        for (const Value& entry : event["items"]) {
            // Entries without a string id are dropped here because add_next_row() reads the id
            // unchecked.
            if (entry.is_object() && entry.contains("id") && entry["id"].is_string()) queue.push_back(entry);
        }
    }
    // The first line shows a plain 0; the count then shows the formatted total.
    total = 0;
    total_label_->set_text(TranslationServer::translate(kTotalKey, {0}));
    const double goal = event.contains("total") && event["total"].is_number() ? event["total"].get<double>() : 0.0;
    count_ = Tween::create(this);
    // The tween passes fractions; rounding shows 99.7 as 100.
    count_->tween_method([this](double v) { set_total(static_cast<int>(std::round(v))); }, 0.0, goal, kCountSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
    minimum_show_timer_->start();
    // The first row comes at once and the others 0.15 seconds apart, so five rows bring OK in
    // after about 0.75 seconds. With no rows it appears immediately, yet the minimum show timer
    // started above still holds back its press.
    add_next_row();
    fade_in();
}

void DayProgressRecapShipping::add_next_row() {
    if (queue.empty()) {
        bring_in_ok();
        return;
    }
    // Copied, since pop_front() destroys the queued value.
    const Value entry = queue.front();
    queue.pop_front();
    const double count = entry.contains("count") && entry["count"].is_number() ? entry["count"].get<double>() : 0.0;
    list_->add_child(std::make_unique<DayProgressRecapShippingItem>(entry["id"].get<std::string>(), static_cast<int>(count)));
    next_item_timer_->start();
}

void DayProgressRecapShipping::bring_in_ok() {
    // The pivot is the button's centre, (70, 20), so it grows outwards in place and not from its
    // top left corner.
    ok_->set_pivot_offset(Vector2{kOkWidth, kOkHeight} / 2.0);
    ok_->set_scale({kOkStartScale, kOkStartScale});
    ok_->set_modulate(ok_->get_modulate().with_alpha(0.0));
    ok_->show();
    ok_tween_ = Tween::create(this);
    // Both tweens start together: the fade ends at 0.3 seconds, the bounce at 0.4.
    ok_tween_->set_parallel(true);
    ok_tween_->tween_property(CanvasProperties::modulate_alpha(ok_), 1.0, kOkFadeSeconds);
    ok_tween_->tween_property(ok_->scale_property(), Vector2(1.0, 1.0), kOkGrowSeconds)
        .set_trans(TransitionType::Bounce)
        .set_ease(EaseType::Out);
    ok_->grab_focus();
}

}  // namespace qm
