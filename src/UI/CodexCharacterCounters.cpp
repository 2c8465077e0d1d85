/*
 * A table drives both the rows and their values: the constructor makes a row from each entry, and
 * refresh reads the story through the same entry. Table and rows share one index, so a new counter
 * needs an entry here and a higher kCount.
 */
#include "UI/CodexCharacterCounters.h"

#include "Level/Storyline.h"
#include "UI/CodexRow.h"
#include "UI/CodexText.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/gui/LabelControl.h"

namespace qm {

namespace {
// The row's label key, the name given to its value, and the Storyline getter that supplies the
// number.
struct Counter {
    const char* label;
    const char* value;
    int (Storyline::*read)() const;
};
constexpr std::array<Counter, CodexCharacterCounters::kCount> kCounters{{
    {"CODEX_SHIPPINGS", "ShippingsValue", &Storyline::shippings_done},
    {"CODEX_CRAFTS", "CraftsValue", &Storyline::crafts_done},
    {"CODEX_PLANTS", "PlantsValue", &Storyline::plants_harvested},
    {"CODEX_TREES", "TreesValue", &Storyline::trees_destroyed},
    {"CODEX_ROCKS", "RocksValue", &Storyline::rocks_destroyed},
    {"CODEX_FISH", "FishValue", &Storyline::fish_caught},
    {"CODEX_COINS_EARNED", "CoinsValue", &Storyline::money_earned},
}};
}  // namespace

CodexCharacterCounters::CodexCharacterCounters() : VBoxContainer("CodexCharacterCounters") {
    add_child(CodexText::title("Title", "CODEX_COUNTERS"));
    for (size_t i = 0; i < kCounters.size(); ++i) {
        rows_[i] = add_child(std::make_unique<CodexRow>("Counter" + std::to_string(i + 1), kCounters[i].label,
                                                        kCounters[i].value, "0"));
    }
}

// Without a story the rows keep their last values, at first "0".
void CodexCharacterCounters::refresh() {
    const Storyline* story = singleton<Storyline>();
    if (!story) return;
    for (size_t i = 0; i < kCounters.size(); ++i) rows_[i]->set_value(GameUtils::format_total((story->*kCounters[i].read)()));
}

}  // namespace qm
