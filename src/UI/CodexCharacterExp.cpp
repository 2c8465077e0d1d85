/*
 * Makes one row of label and stars for each skill, and refresh hands each its level part from the
 * story. Labels, star controls and parts are matched by index alone.
 */
#include "UI/CodexCharacterExp.h"

#include "Level/Storyline.h"
#include "UI/CodexText.h"
#include "UI/ExpStars.h"
#include "Utils/Singleton.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/LabelControl.h"

namespace qm {

CodexCharacterExp::CodexCharacterExp() : VBoxContainer("CodexCharacterExp") {
    add_child(CodexText::title("Title", "CODEX_SKILLS"));
    for (size_t i = 0; i < kLabels.size(); ++i) {
        auto* row = add_child(std::make_unique<HBoxContainer>("Skill" + std::to_string(i + 1)));
        auto label = CodexText::label("Label", kLabels[i]);
        label->set_h_size_flags(SIZE_EXPAND_FILL);
        row->add_child(std::move(label));
        stars_[i] = row->add_child(std::make_unique<ExpStars>());
        // The label takes the spare width, so the stars need a minimum width of their own.
        stars_[i]->set_custom_minimum_size({kStarsWidth, 0.0});
    }
}

void CodexCharacterExp::refresh() {
    const Storyline* story = singleton<Storyline>();
    if (!story) return;
    // The order must match kLabels, or a skill would show another's stars. Without a story the
    // previous stars remain.
    const std::array<double, 5> parts{story->get_farming_level_part(), story->get_mining_level_part(),
                                      story->get_foraging_level_part(), story->get_crafting_level_part(),
                                      story->get_fishing_level_part()};
    for (size_t i = 0; i < parts.size(); ++i) stars_[i]->set_stars(parts[i]);
}

}  // namespace qm
