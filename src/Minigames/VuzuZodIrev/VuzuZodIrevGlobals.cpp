/*
 * Keeps the run's score and does the two weighted draws of the minigame: the offers of a level-up
 * and the rewards at the end. Score writes are scaled by the difficulty, wave and multiplier held
 * here, so those have to be set before points come in. Offers depend on what the player in the
 * tree holds at that moment, while rewards depend on the score alone. Both draws use the global
 * random generator.
 */
#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Minigames/VuzuZodIrev/Player.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"

namespace qm {

bool VuzuZodIrevGlobals::reseed_from_clock = true;

// Thresholds have to rise from tier to tier, because assign_rewards() stops at the first one the
// score misses.
const std::vector<VuzuZodIrevGlobals::RewardTier>& VuzuZodIrevGlobals::reward_tiers() {
    static const std::vector<RewardTier> tiers{
        {75000.0, 1,
         {{"O5P8T", 100}, {"wEjhx", 100}, {"l_qFj", 100}, {"XeL0A", 100}, {"2fv1f", 100}, {"HgWvv", 100},
          {"9eQwQ", 100}, {"8c-jn", 100}, {"Hy8Ni", 100}}},
        {100000.0, 1,
         {{"gg_Id", 200}, {"3Blua", 200}, {"CpIGU", 200}, {"ghhyl", 200}, {"oHiUn", 200}, {"rW-1F", 200},
          {"c5hQT", 200}}},
        {200000.0, 1,
         {{"HWFzx", 200}, {"ks33A", 200}, {"v6P5G", 200}, {"sMrY8", 200}, {"yXL8l", 150}, {"NNFKY", 200},
          {"cp6Ff", 200}, {"JUTPY", 200}, {"1IyQP", 500}, {"1ESUH", 500}, {"bbsdO", 500}}},
        {400000.0, 2,
         {{"ABVMh", 200}, {"81dLO", 200}, {"2ocAS", 200}, {"Tqbxy", 200}, {"g4lAx", 200}, {"RJUQ6", 200},
          {"3H4fF", 200}}},
        {600000.0, 2,
         {{"Oyk-I", 200}, {"UoSUh", 100}, {"DtV7R", 200}, {"CSl-t", 200}, {"OE0cg", 200}, {"vjF3F", 200},
          {"LCnUo", 200}, {"1IyQP", 200}, {"1ESUH", 200}, {"bbsdO", 200}}},
        {800000.0, 3,
         {{"VhUF9", 150}, {"IsjvA", 150}, {"085nz", 200}, {"tFoU0", 200}, {"7KDsO", 200}, {"b9ArP", 200},
          {"OIa3q", 200}, {"L4-kF", 200}, {"HGiv7", 200}, {"jVrHI", 100}}},
    };
    return tiers;
}

void VuzuZodIrevGlobals::reseed(Random& random) {
    if (!reseed_from_clock) return;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    random.seed(static_cast<uint64_t>(ticks));
}

// The value passed in is a target, and the score does not simply become it. From 100, setting 110
// at difficulty 2, wave 3 and multiplier 1 adds 10 * 2 * 3 and gives 160. A caller therefore adds
// its points to the current score and writes the sum once.
void VuzuZodIrevGlobals::set_current_score(double value) {
    current_score_ += (value - current_score_) * current_difficulty * current_wave * current_score_multiplier;
    score_changed.emit(current_score_);
}

void VuzuZodIrevGlobals::reset_current_score() {
    current_score_ = 0.0;
    score_changed.emit(current_score_);
}

// Keeps a quarter, so a lost run needs 300000 points to reach the reward floor of 75000.
void VuzuZodIrevGlobals::reduce_loss_score() {
    current_score_ /= 4.0;
    score_changed.emit(current_score_);
}

Value VuzuZodIrevGlobals::assign_rewards() {
    Value rewards = Value::array();
    if (current_score_ < kRewardFloor) return rewards;
    // Every reward gets the same count, rounded up: 75000 gives 0.47, so 1, and 400000 gives 2.5,
    // so 3.
    const double count = std::ceil(current_score_ / kRewardStep * kRewardsPerStep);
    std::vector<std::pair<std::string, double>> bag;
    int draws = 0;
    for (const RewardTier& tier : reward_tiers()) {
        if (current_score_ < tier.threshold) break;
        // The bag gathers the entries of all tiers reached, but the number of draws is that of the
        // highest one, not a sum. At 400000 that is 2 draws from four tiers.
        draws = tier.draws;
        for (const auto& entry : tier.entries) {
            const std::string id = entry.first;
            auto found = std::find_if(bag.begin(), bag.end(), [&id](const auto& e) { return e.first == id; });
            // An id listed again in a higher tier takes the newer weight instead of a second
            // entry; the three ids at 500 in the 200000 tier drop to 200 from 600000 on.
            if (found != bag.end()) found->second = entry.second;
            else bag.emplace_back(id, entry.second);
        }
    }
    Random& random = Random::global();
    // The bag is not reduced between draws, so one id can come up twice.
    for (int i = 0; i < draws; ++i) {
        const std::optional<std::string> id = random.pick_weighted(bag);
        if (id) rewards.push_back(Value::array({Value(*id), Value(count)}));
    }
    return rewards;
}

// A player without weapons is offered weapons only, some with a higher weight. With free slots the
// bag holds all weapons and stats; with three weapons held, only those and the stats.
std::vector<VuzuZodIrevGlobals::UpgradeTypes> VuzuZodIrevGlobals::roll_upgrades() {
    Random& random = Random::global();
    reseed(random);
    SceneTree* tree = get_tree() ? get_tree() : SceneTree::current();
    auto* player = tree ? dynamic_cast<vuzuzodirev::Player*>(tree->get_first_node_in_group("Player")) : nullptr;
    if (!player) return {NONE, NONE, NONE};
    const std::vector<UpgradeTypes> held = player->get_weapon_types();
    std::vector<std::pair<UpgradeTypes, double>> bag;
    if (held.empty()) {
        for (UpgradeTypes type : get_weapon_types()) {
            double weight = kOfferWeight;
            if (type == LUNAS_GUARDIAN || type == SPRINKLER_SPRAY) weight = 1200.0;
            if (type == POISON_SHROOM) weight = 1000.0;
            bag.emplace_back(type, weight);
        }
    } else {
        if (static_cast<int>(held.size()) >= max_weapons) {
            for (UpgradeTypes type : held) bag.emplace_back(type, kOfferWeight);
        } else {
            for (UpgradeTypes type : get_weapon_types()) bag.emplace_back(type, kOfferWeight);
        }
        for (UpgradeTypes type : get_stat_types()) bag.emplace_back(type, kOfferWeight);
    }
    // Runs before the draw, so whatever has reached level 10 cannot take up an offer.
    std::erase_if(bag, [player](const auto& entry) {
        return player->get_weapon_level(entry.first) >= max_weapon_level;
    });
    std::vector<UpgradeTypes> offers;
    for (int i = 0; i < 3; ++i) {
        std::vector<double> weights;
        // Rebuilt for each draw, since the picked index has to match the bag after the last pick
        // was removed. That removal keeps the offers distinct; once nothing can be picked, NONE
        // fills the rest.
        for (const auto& entry : bag) weights.push_back(entry.second);
        const std::optional<size_t> pick = random.pick_weighted_index(weights);
        if (!pick) {
            offers.push_back(NONE);
            continue;
        }
        offers.push_back(bag[*pick].first);
        bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(*pick));
    }
    return offers;
}

std::vector<VuzuZodIrevGlobals::UpgradeTypes> VuzuZodIrevGlobals::get_weapon_types() {
    return {LUNAS_GUARDIAN, STARFIRE, ANGRY_CLOUD, CRAZY_POT, SPRINKLER_SPRAY, MOAI_TAI, POISON_SHROOM, RANDOM_STUFF};
}

std::vector<VuzuZodIrevGlobals::UpgradeTypes> VuzuZodIrevGlobals::get_stat_types() {
    return {HP, EXP, PICKUP_AREA, SPEED};
}

// The range tests here and below rest on the enum's order: weapons are 1 to 8 and stats 9 to 12,
// without gaps. A new type has to go inside its own range and into the matching list above.
bool VuzuZodIrevGlobals::is_weapon_type(int type) { return type >= LUNAS_GUARDIAN && type <= RANDOM_STUFF; }

bool VuzuZodIrevGlobals::is_stat_type(int type) { return type >= HP && type <= SPEED; }

}  // namespace qm
