#include "UI/UiCues.h"

namespace qm {

void UiCues::play(const std::string& /*cue*/) {}

void UiCues::surpress_focus() {}

}  // namespace qm
