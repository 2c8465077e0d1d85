#include "UI/Tutorial.h"

namespace qm {

void Tutorial::ui_show(const std::string& panel) { requested_.push_back(panel); }

}  // namespace qm
