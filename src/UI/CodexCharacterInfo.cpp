/*
 * Three labelled rows filled from two sources: stamina and coins come from the player's stats, the
 * days from the day clock. The player is looked up afresh on each refresh, so no pointer to it is
 * kept between calls.
 */
#include "UI/CodexCharacterInfo.h"

#include <cmath>

#include "Actor/Player.h"
#include "Actor/Stats.h"
#include "Level/DayCycle.h"
#include "UI/CodexRow.h"
#include "UI/CodexText.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/LabelControl.h"

namespace qm {

CodexCharacterInfo::CodexCharacterInfo() : VBoxContainer("CodexCharacterInfo") {
    add_child(CodexText::title("Title", "CODEX_CHARACTER"));
    stamina_ = add_child(std::make_unique<CodexRow>("Stamina", "CODEX_STAMINA", "StaminaValue", "0/0"));
    coins_ = add_child(std::make_unique<CodexRow>("Coins", "CODEX_COINS", "CoinsValue", "0"));
    days_ = add_child(std::make_unique<CodexRow>("Days", "CODEX_DAYS", "DaysValue", "0"));
}

void CodexCharacterInfo::refresh() {
    SceneTree* tree = get_tree();
    const auto* player = tree ? dynamic_cast<Player*>(tree->get_first_node_in_group("Player")) : nullptr;
    // Leaves before any row is written, so the days don't change either when there is no player.
    if (!player || !player->get_stats()) return;
    const Stats& stats = *player->get_stats();
    // Rounds down, so 57.9 of 100 reads "57/100" and a started point is not shown as whole.
    auto whole = [](double v) { return std::to_string(static_cast<long long>(std::floor(v))); };
    stamina_->set_value(whole(stats.get_stamina()) + "/" + whole(stats.max_stamina));
    coins_->set_value(GameUtils::format_total(stats.get_coins()));
    const DayCycle* clock = singleton<DayCycle>();
    days_->set_value(std::to_string(clock ? clock->days_passed : 0));
}

}  // namespace qm
