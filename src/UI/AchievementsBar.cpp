/*
 * Spaces out achievement toasts in a centred column. An id that arrives while the list is empty
 * becomes a toast at once; otherwise it joins the queue and starts the timer, whose timeout
 * releases the oldest id and starts the timer again while more are waiting.
 */
#include "UI/AchievementsBar.h"

#include "UI/Achievement.h"
#include "engine/core/Timer.h"
#include "engine/gui/VBoxContainer.h"

namespace qm {

AchievementsBar::AchievementsBar() : CanvasLayer(kName) {
    set_layer(kLayer);
    // Toasts and the queue timer go on while the game is paused.
    set_process_mode(ProcessMode::Always);
    auto* center = add_child(std::make_unique<Control>("Center"));
    center->set_anchors_and_offsets_preset(Control::Preset::TopWide);
    center->set_offset(Side::Top, kTopMargin);
    center->set_mouse_filter(MouseFilter::Ignore);
    list_ = center->add_child(std::make_unique<VBoxContainer>("List"));
    list_->set_anchors_preset(Control::Preset::CenterTop);
    // Offsets of -190 and 190 around the centre anchor make the list as wide as one toast.
    list_->set_offset(Side::Left, -Achievement::kWidth / 2.0);
    list_->set_offset(Side::Right, Achievement::kWidth / 2.0);
    list_->set_separation(kSeparation);
    list_->set_mouse_filter(MouseFilter::Ignore);
    queue_timer_ = add_child(std::make_unique<Timer>("QueueTimer", kQueueSeconds, true));
    queue_timer_->timeout.connect(this, [this] { on_queue_timeout(); });
}

void AchievementsBar::show_achievement(const std::string& achievement_id) {
    if (list_->get_child_count() > 0) {
        queue.push_back(achievement_id);
        queue_timer_->start();
        return;
    }
    add_toast(achievement_id);
}

void AchievementsBar::add_toast(const std::string& achievement_id) {
    auto toast = std::make_unique<Achievement>();
    // Must come before add_child, as the toast reads its id in _ready.
    toast->achievement_id = achievement_id;
    list_->add_child(std::move(toast));
}

void AchievementsBar::on_queue_timeout() {
    if (queue.empty()) return;
    // A copy, because pop_front destroys the element that a reference would point to.
    const std::string next = queue.front();
    queue.pop_front();
    // Doesn't wait for the list to empty: a toast lasts longer than the 1.5 s period, so several
    // can stand below one another.
    add_toast(next);
    if (!queue.empty()) queue_timer_->start();
}

}  // namespace qm
