#pragma once
#include <array>
#include <string>
#include <vector>

#include "Utils/Persistent.h"
#include "engine/core/Node.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"

namespace qm {

class Random;

// The seasonal events: which are on (their calendar window, or a project setting that forces
// them), the surprise eggs of the Easter season, and each season's gift, handed out once per
// save and again in the next year's window. Saved with the game (group "Persist").
class Expansions : public Node, public Persistent {
public:
    static constexpr const char* kName = "Expansions";
    static constexpr const char* kSceneName = "src/Utils/Expansions";
    // Surprise eggs land this far around the spot of the work that found them.
    static constexpr double kEggScatterRadius = 8.0;

    // In the order their gifts are handed out.
    enum Season : size_t { VALENTINES, CHRISTMAS, ST_PATRICKS, EASTER, HALLOWEEN, CAT_DAY, kSeasonCount };

    Expansions();

    // Registers the scene the singleton is made from, so its record is saved.
    static void register_scene();

    void _ready() override;

    // The first expansion (its recipes and island biomes) is always on.
    const bool far_reaches = true;
    // Fixed when the singleton becomes ready, for the rest of the run.
    bool is_on(Season season) const { return on_[season]; }
    bool christmas() const { return on_[CHRISTMAS]; }
    bool halloween() const { return on_[HALLOWEEN]; }
    bool valentines() const { return on_[VALENTINES]; }
    bool st_patricks() const { return on_[ST_PATRICKS]; }
    bool easter() const { return on_[EASTER]; }
    bool cat_day() const { return on_[CAT_DAY]; }
    bool is_claimed(Season season) const { return claimed_[season]; }

    // The key of a season's claim flag in the record ("easter_reward_claimed").
    static std::string claim_key(Season season);
    // The season's gift as reward strings.
    static const std::vector<std::string>& gifts(Season season);
    // The weighted bag of surprise eggs ("" for no egg).
    static const std::vector<std::pair<std::string, double>>& surprise_egg_bag();

    // During Easter: maybe drops a surprise egg near `pos`.
    void roll_surprise_egg_drop(const Vector2& pos);
    void roll_surprise_egg_drop(const Vector2& pos, Random& random);
    // The gifts of every season that is on and not yet claimed in this save; marks them claimed.
    std::vector<std::string> claim_pending_rewars();

    void persist_reset();
    Value persist_save() const override;
    void persist_load(const Value& data) override;

private:
    std::array<bool, kSeasonCount> on_{};
    std::array<bool, kSeasonCount> claimed_{};
};

}  // namespace qm
