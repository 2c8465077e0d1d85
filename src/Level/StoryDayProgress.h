#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Value.h"

namespace qm {

class Storyline;

// What the next morning's recap reports (the DayProgress child of `Storyline`): the day's
// shipping and level-up events, and the snapshot of the five experiences taken at the start of
// the day, from which the game's skill levels are read. Nothing of it is saved.
class StoryDayProgress : public Node {
public:
    enum EventTypes { SHIPPING_DONE = 0, LEVEL_UP = 1 };
    enum LevelingTypes { FARMING = 0, MINING = 1, FORAGING = 2, CRAFTING = 3, FISHING = 4 };

    StoryDayProgress() : Node("DayProgress") {}

    // A sale's event from a dictionary with "items" (the mailbox's slots) and "total".
    static Value shipping_done_event(const Value& data);
    static Value level_up_event(int what, const std::vector<std::string>& recipes,
                                const std::vector<std::string>& abilities, int level);

    void capture_event(const Value& event);
    void capture_exp(const Storyline& story);
    // The day's events with one level-up per level gained since the snapshot; clears everything.
    Value release(const Storyline& story);
    // One level-up event for each level above `level` up to `next_level`.
    void advance_proficiency(int next_level, int level, int type);
    void restart();

    const std::array<double, 5>& snapshot() const { return snapshot_; }
    const Value& get_events() const { return events_; }

private:
    Value events_ = Value::array();
    std::array<double, 5> snapshot_{};
};

}  // namespace qm
