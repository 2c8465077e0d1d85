#pragma once
#include "Level/StorylineEvent/StorylineEvent.h"

namespace qm {

// The call the morning after the first starfall, which opens the basement. It blocks travel
// only, and lifts the sleep block too at its end (the starfall's night may have left it).
class StarfallCallEvent : public StorylineEvent {
public:
    StarfallCallEvent()
        : StorylineEvent("StarfallCallEvent",
                         {"starfall_call", "starfall_call", "[event]: starfall call queued",
                          "[event]: starfall call started", "[event]: starfall call ended", {true, false, false},
                          {true, true, false}}) {}
};

}  // namespace qm
