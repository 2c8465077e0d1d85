/*
 * Forwards each call to the SFXPlayerNode singleton, looked up anew every time and skipped when it
 * is null.
 */
#include "UI/UiCues.h"

#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"

namespace qm {

void UiCues::play(const std::string& cue) {
    if (SFXPlayerNode* sounds = singleton<SFXPlayerNode>()) sounds->play_cue(cue);
}

void UiCues::surpress_focus() {
    if (SFXPlayerNode* sounds = singleton<SFXPlayerNode>()) sounds->surpress_focus();
}

}  // namespace qm
