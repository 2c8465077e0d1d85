#pragma once
#include <string>

#include "Objects/FruitPlantController.h"

namespace qm {

// A berry bush (scene "src/Objects/Bush", root in the group "Bush"): berries are picked by
// hand while they hang, or knocked off by the hoe or the axe; enough hits fell it, giving a
// wood and three fibers. Berries grow back after the kind's produceTime nights (never on the
// bare bush); toughness comes back every night. It sways in the wind.
class BushController : public FruitPlantController {
public:
    static constexpr const char* kSceneName = "src/Objects/Bush";
    static constexpr const char* kGroup = "Bush";
    static constexpr int kRipeFrame = 20;
    static constexpr double kSwayHeight = 0.6;
    static constexpr double kSwayScale = 50.0;
    static constexpr double kHarvestExp = 0.15;
    static constexpr double kSplashExp = 0.5;
    static constexpr int kSplashFibers = 3;

    BushController();

    static void register_scene();

    std::string bush_id;

    void _ready() override;

    void set_bush_id(const std::string& value);
    void update_texture();
    // The day clock's nightly step, and the same grown by `multiplier` nights.
    void advance_cycle() override { advance_cycle(1.0); }
    void advance_cycle(double multiplier);
    void harvest();
    void damage_bush(int damage);
    void destroy();
    void splash_resources();

    void _on_Bush_interact();
    void _on_Bush_player_hoe_ground();
    void _on_Bush_player_swing_axe();
    void _on_AnimationPlayer_fruits_fall_finished() override;
    void _on_AnimationPlayer_destroy_finished();

    void write_meta();

private:
    void read_meta();
    void play_impact_sound();
    // Berries hang and the kind bears them: not the bare bush, a known record.
    bool can_bear() const;
};

}  // namespace qm
