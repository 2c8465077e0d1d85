#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Value.h"

namespace qm {

class Storyline;

// The game's 26 achievements (the Achievements child of `Storyline`): eight categories of three
// tiers and two single ones, each earned when its counter reaches its threshold, with a notice.
// It answers the codex pages: stars, progress toward the next goal and the goal texts.
class StoryAchievements : public Node {
public:
    enum Category { CRAFTING, FISHING, MONEY, HARVESTING, MINING, WOODCUTTING, TRAVELING, SHIPPING };
    struct Tiers {
        std::array<const char*, 3> ids;
        std::array<int, 3> thresholds;
    };
    static constexpr std::array<Tiers, 8> kTiers{{
        {{"a6clz", "rC2tJ", "t_JKX"}, {10, 200, 500}},
        {{"dquQR", "i8FAf", "NWQGB"}, {10, 100, 1000}},
        {{"6GrfP", "pCsHV", "qmXDU"}, {10000, 250000, 1000000}},
        {{"PINlh", "mhEq5", "DQ7kH"}, {10, 100, 1000}},
        {{"MUjm3", "TXMcW", "hkEyo"}, {15, 200, 400}},
        {{"h_iFo", "zO2Fh", "LcBux"}, {15, 200, 400}},
        {{"V1BC2", "EKwst", "PKRY6"}, {3, 15, 100}},
        {{"ZxaCK", "B1bss", "nPnHO"}, {3, 20, 100}},
    }};
    static constexpr const char* kRescue = "OhVjO";
    static constexpr int kRescueThreshold = 10;
    static constexpr const char* kTenFish = "3O5an";
    static constexpr int kTenFishThreshold = 10;
    static constexpr const char* kCompletedKey = "ACHIEVEMENT_COMPLETED";
    static constexpr const char* kNextKey = "ACHIEVEMENT_NEXT";
    static constexpr const char* kNotAvailableKey = "ACHIEVEMENT_NOT_AVAILABLE";

    StoryAchievements() : Node("Achievements") {}

    // Listens to the story's counters (once, when the story is built).
    void connect_counters(Storyline& story);

    std::vector<std::string> achievements;
    bool has_achievement(const std::string& achievement_id) const;

    // Earned tiers of a category, 0..3.
    int get_stars(Category category) const;
    // [counter, goal]: the threshold of the lowest tier not earned (tier 3's once all are).
    std::array<int, 2> get_progress(Category category) const;
    // [name, description, next line, next description] (see the codex).
    std::array<std::string, 4> get_goal(Category category) const;
    // 1 for the rescue achievement plus 2 for ten kinds of fish.
    int get_unique_stars() const;

    int get_crafting_stars() const { return get_stars(CRAFTING); }
    int get_fishing_stars() const { return get_stars(FISHING); }
    int get_money_stars() const { return get_stars(MONEY); }
    int get_harvesting_stars() const { return get_stars(HARVESTING); }
    int get_mining_stars() const { return get_stars(MINING); }
    int get_shipping_stars() const { return get_stars(SHIPPING); }
    int get_traveling_stars() const { return get_stars(TRAVELING); }
    int get_woodcutting_stars() const { return get_stars(WOODCUTTING); }
    std::array<int, 2> get_crafting_progress() const { return get_progress(CRAFTING); }
    std::array<int, 2> get_fishing_progress() const { return get_progress(FISHING); }
    std::array<int, 2> get_money_progress() const { return get_progress(MONEY); }
    std::array<int, 2> get_harvesting_progress() const { return get_progress(HARVESTING); }
    std::array<int, 2> get_mining_progress() const { return get_progress(MINING); }
    std::array<int, 2> get_shipping_progress() const { return get_progress(SHIPPING); }
    std::array<int, 2> get_traveling_progress() const { return get_progress(TRAVELING); }
    std::array<int, 2> get_woodcutting_progress() const { return get_progress(WOODCUTTING); }
    std::array<std::string, 4> get_crafting_goal() const { return get_goal(CRAFTING); }
    std::array<std::string, 4> get_fishing_goal() const { return get_goal(FISHING); }
    std::array<std::string, 4> get_money_goal() const { return get_goal(MONEY); }
    std::array<std::string, 4> get_harvesting_goal() const { return get_goal(HARVESTING); }
    std::array<std::string, 4> get_mining_goal() const { return get_goal(MINING); }
    std::array<std::string, 4> get_shipping_goal() const { return get_goal(SHIPPING); }
    std::array<std::string, 4> get_traveling_goal() const { return get_goal(TRAVELING); }
    std::array<std::string, 4> get_woodcutting_goal() const { return get_goal(WOODCUTTING); }

    Value persist_save() const;
    void persist_load(const Value& data);
    void restart() { achievements.clear(); }

private:
    void award_tiers(Category category, int value);
    void award(const char* id);
    int counter_of(Category category) const;
    const Storyline* story_ = nullptr;
};

}  // namespace qm
