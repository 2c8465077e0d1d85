/*
 * Gives out each pack's gift strings once, using a fixed table and the flags in claimed_, both
 * indexed by Pack. A claim pass joins the lists of packs that are available and unclaimed, and
 * sets their flags as it goes. Saving and loading carry those flags under keys built from the
 * table, so a claim outlasts the session once a record is written after it.
 */
#include "Utils/Dlcs.h"

#include "Level/DayCycle.h"
#include "Utils/RecordReader.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

namespace {

struct PackInfo {
    const char* key;
    std::vector<std::string> gifts;
};

// Rows are looked up by position, so their order must match the Pack enum.
const std::array<PackInfo, Dlcs::kPackCount>& packs() {
    static const std::array<PackInfo, Dlcs::kPackCount> table{{
        {"valentines",
         {"rC3BP:3", "LZglk:20", "sRMch:20", "yuiUf:20", "i6wfx:20", "flfZq:20", "8hQyw", "FQ15M", "SnSMq", "A8Jp9",
          "VhUF9:3"}},
        {"chickens", {"msg:chickens_message", "jCkaZ"}},
        {"cows", {"msg:cows_message", "MBdE9", "IQQyJ"}},
    }};
    return table;
}

}  // namespace

Dlcs::Dlcs() : Node(kName) {}

void Dlcs::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Dlcs>(); }, true);
}

void Dlcs::_ready() { add_to_group("Persist"); }

// VALENTINES gives "valentines_reward_claimed". Changing a table key makes flags saved under the
// old one read as unclaimed.
std::string Dlcs::claim_key(Pack pack) { return std::string(packs()[pack].key) + "_reward_claimed"; }

const std::vector<std::string>& Dlcs::gifts(Pack pack) { return packs()[pack].gifts; }

bool Dlcs::is_chicken_coops_available() const {
    const DayCycle* clock = singleton<DayCycle>();
    // The comparison is strict: 15 days passed is too early, 16 is enough. Without a clock the
    // answer is no.
    return clock && clock->days_passed > kAnimalsAfterDays;
}

bool Dlcs::is_cows_barn_available() const { return is_chicken_coops_available(); }

bool Dlcs::is_available(Pack pack) const {
    switch (pack) {
        case CHICKENS: return is_chicken_coops_available();
        case COWS: return is_cows_barn_available();
        default: return true;
    }
}

std::vector<std::string> Dlcs::claim_pending_rewars() {
    std::vector<std::string> out;
    for (size_t p = 0; p < kPackCount; ++p) {
        const Pack pack = static_cast<Pack>(p);
        // A pack that is not yet available keeps its flag clear, so a later call can still deliver
        // it.
        if (claimed_[p] || !is_available(pack)) continue;
        const std::vector<std::string>& list = packs()[p].gifts;
        out.insert(out.end(), list.begin(), list.end());
        claimed_[p] = true;
    }
    return out;
}

void Dlcs::persist_reset() { claimed_.fill(false); }

Value Dlcs::persist_save() const {
    Value out = record::header(*this);
    for (size_t p = 0; p < kPackCount; ++p) out[claim_key(static_cast<Pack>(p))] = claimed_[p];
    return out;
}

void Dlcs::persist_load(const Value& data) {
    for (size_t p = 0; p < kPackCount; ++p) {
        claimed_[p] = record::get_bool(data, claim_key(static_cast<Pack>(p)), false);
    }
}

}  // namespace qm
