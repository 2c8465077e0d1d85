#pragma once
#include "Actor/Cow.h"
#include "Level/DailyParticipants.h"
#include "engine/core/Signal.h"

namespace qm {

// The calf of a barn: grows 20 a morning and at 100 becomes a cow (its barn puts one in its
// place that same morning).
class CowBaby : public Cow, public DailyParticipant {
public:
    static constexpr const char* kSceneName = "src/Actor/CowBaby";
    static constexpr const char* kGroup = "CowBaby";
    static constexpr const char* kSheet = "assets/animals/calf.png";
    static constexpr int kDailyGrowth = 20;
    static constexpr int kGrownAt = 100;

    CowBaby();
    static void register_scene();

    bool transformed = false;
    int progress = 0;

    void advance_cycle() override;
    bool is_gone() const override { return transformed || FarmAnimal::is_gone(); }

    Signal<Vector2> transformed_signal;
};

}  // namespace qm
