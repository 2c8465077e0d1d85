/*
 * Runs a call event whose talk starts without an end callback: end_event() follows in the same
 * step, so the node is already queued for freeing while the talk plays.
 */
#include "Level/StorylineEvent/LostToolsEvent.h"

#include "Level/Storyline.h"
#include "engine/core/Timer.h"

namespace qm {

LostToolsEvent::LostToolsEvent()
    : StorylineEvent("LostToolsEvent", {"tools_call", "", "[event]: lost tools event started", "",
                                        "[event]: lost tools event ended", {false, true, false}, {false, true, false}}) {
    start_timer_->set_name("SequenceDelay");
}

void LostToolsEvent::on_answered() {
    hide_exclamation();
    if (Storyline* s = story()) s->start_timeline(setup_.timeline);
    end_event();
}

}  // namespace qm
