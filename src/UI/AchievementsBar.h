#pragma once
#include <deque>
#include <string>

#include "engine/render/CanvasLayer.h"

namespace qm {

class Control;
class Timer;
class VBoxContainer;

// The achievement toasts at the top of the screen ("AchievementsBar"). An id that comes while
// a toast shows waits in the queue; the queue lets one toast out per QueueTimer period.
class AchievementsBar : public CanvasLayer {
public:
    static constexpr const char* kName = "AchievementsBar";
    static constexpr int kLayer = 108;
    static constexpr double kQueueSeconds = 1.5;
    static constexpr double kTopMargin = 24.0;
    static constexpr double kSeparation = 8.0;

    AchievementsBar();

    void show_achievement(const std::string& achievement_id);

    std::deque<std::string> queue;

    VBoxContainer* get_list() const { return list_; }
    Timer* get_queue_timer() const { return queue_timer_; }

private:
    void add_toast(const std::string& achievement_id);
    void on_queue_timeout();

    VBoxContainer* list_ = nullptr;
    Timer* queue_timer_ = nullptr;
};

}  // namespace qm
