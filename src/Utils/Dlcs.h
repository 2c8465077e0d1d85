#pragma once
#include <array>
#include <string>
#include <vector>

#include "Utils/Persistent.h"
#include "engine/core/Node.h"
#include "engine/core/Value.h"

namespace qm {

// The gifts of the game's editions (a Valentine's pack, chickens, cows), each handed out once
// per save; the animals' gifts wait until the island is settled. Saved with the game (group
// "Persist").
class Dlcs : public Node, public Persistent {
public:
    static constexpr const char* kName = "Dlcs";
    static constexpr const char* kSceneName = "src/Utils/Dlcs";
    // The coop, the barn and the cheese press are offered once more days than this have passed.
    static constexpr int kAnimalsAfterDays = 15;

    enum Pack : size_t { VALENTINES, CHICKENS, COWS, kPackCount };

    Dlcs();

    static void register_scene();

    void _ready() override;

    const bool valentines = true;
    const bool chickens = true;
    const bool cows = true;

    bool is_claimed(Pack pack) const { return claimed_[pack]; }
    static std::string claim_key(Pack pack);
    static const std::vector<std::string>& gifts(Pack pack);

    bool is_chicken_coops_available() const;
    bool is_cows_barn_available() const;
    // The gifts not yet claimed in this save whose time has come; marks them claimed.
    std::vector<std::string> claim_pending_rewars();

    void persist_reset();
    Value persist_save() const override;
    void persist_load(const Value& data) override;

private:
    bool is_available(Pack pack) const;

    std::array<bool, kPackCount> claimed_{};
};

}  // namespace qm
