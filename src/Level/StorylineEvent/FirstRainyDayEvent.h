/*
 * A standard call event with no steps of its own: the base runs the whole sequence, setting and
 * clearing travel and sleep while leaving the basement block untouched.
 */
#pragma once
#include "Level/StorylineEvent/StorylineEvent.h"

namespace qm {

// The call of the first rainy morning.
class FirstRainyDayEvent : public StorylineEvent {
public:
    FirstRainyDayEvent()
        : StorylineEvent("FirstRainyDayEvent",
                         {"first_rainy_day", "first_rainy_day", "[event]: first rainy day event queued",
                          "[event]: first rainy day event started", "[event]: first rainy day event ended",
                          {true, true, false}, {true, true, false}}) {}
};

}  // namespace qm
