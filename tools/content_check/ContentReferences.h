#pragma once
#include <string>
#include <vector>

#include "tools/content_check/ContentCheck.h"

namespace qm {

// The ids the game's code refers to: the constants of ItemIds and the ids that its parts name
// by value (starting chest, gift lists, fish tables, shops, rewards, house styles, crates,
// achievements). Each must have a record in the content database.
class ContentReferences {
public:
    static std::vector<ContentCheck::RequiredId> game();
    // The translation keys the game's screens, notices and notes show.
    static std::vector<std::string> texts();
};

}  // namespace qm
