#pragma once
#include "Level/StorylineEvent/StorylineEvent.h"

namespace qm {

// The call after the first letter: the tools were lost on the island. It blocks sleep only; as
// its talk "tools_call" starts it lifts the block, says it ended and frees itself, recording no
// name (the talk's own end arms the lost tools).
class LostToolsEvent : public StorylineEvent {
public:
    LostToolsEvent();

protected:
    void on_answered() override;
};

}  // namespace qm
