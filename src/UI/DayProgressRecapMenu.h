#pragma once
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "engine/gui/Panel.h"

namespace qm {

class DayProgressRecap;
class DayProgressRecapLevelUp;
class DayProgressRecapShipping;
class DayProgressRecapPage;

// The recap's content: the sale first, then one level-up page after another, then it closes.
class DayProgressRecapMenu : public Panel {
public:
    static constexpr double kWidth = 560.0;
    static constexpr double kHeight = 470.0;

    explicit DayProgressRecapMenu(DayProgressRecap* popup);

    // Queues the pages of `progress` and shows the first.
    void start(const Value& progress);
    // The next page, or the end of the recap.
    void queue_next();

    Value events = Value::array();
    std::vector<std::pair<DayProgressRecapPage*, Value>> queue;
    bool hidden = false;

    DayProgressRecapShipping* get_shipping() const { return shipping_; }
    DayProgressRecapLevelUp* get_level_up() const { return level_up_; }

private:
    DayProgressRecap* popup_ = nullptr;
    DayProgressRecapShipping* shipping_ = nullptr;
    DayProgressRecapLevelUp* level_up_ = nullptr;
};

}  // namespace qm
