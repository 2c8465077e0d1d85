/*
 * A standard call event made only by configuring the base: its talk and its recorded name are the
 * same string, and it blocks travel and sleep, never the basement.
 */
#pragma once
#include "Level/StorylineEvent/StorylineEvent.h"

namespace qm {

// The call of the first foggy morning.
class FirstFoggyDayEvent : public StorylineEvent {
public:
    FirstFoggyDayEvent()
        : StorylineEvent("FirstFoggyDayEvent",
                         {"first_foggy_day", "first_foggy_day", "[event]: first foggy day event queued",
                          "[event]: first foggy day event started", "[event]: first foggy day event ended",
                          {true, true, false}, {true, true, false}}) {}
};

}  // namespace qm
