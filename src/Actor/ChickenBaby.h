#pragma once
#include "Actor/Chicken.h"

namespace qm {

// The chick of a coop: a new one hatches first (its "Birth" out of the shell), then it
// wanders like a hen, grows 35 a morning, and at 100 plays "Transform" and turns into a hen
// (its coop puts one in its place).
class ChickenBaby : public Chicken {
public:
    static constexpr const char* kSceneName = "src/Actor/ChickenBaby";
    static constexpr const char* kGroup = "ChickenBaby";
    static constexpr const char* kSheet = "assets/animals/chick.png";
    static constexpr const char* kPopSound = "assets/sounds/creatures/chick_pop.wav";
    static constexpr int kDailyGrowth = 35;
    static constexpr int kGrownAt = 100;
    static constexpr int kBirthRow = 11;

    ChickenBaby();
    static void register_scene();

    bool born = false;
    bool transforming = false;
    bool transformed = false;
    int progress = 0;

    void _ready() override;
    void advance_cycle() override;
    // A chick only waits where a hen would be petted.
    void pet() override {}
    void play_born();
    void set_born() { born = true; }
    void transformed_to_chicken();

    bool is_awake_to_act() const override { return born && !transforming; }
    bool is_gone() const override { return transformed || FarmAnimal::is_gone(); }

    Sprite* get_birth_sprite() const { return birth_sprite_; }

    Signal<Vector2> transformed_signal;

protected:
    void add_moments(const std::string& state, Animation& clip, int calls) override;

private:
    Sprite* birth_sprite_ = nullptr;
    AudioStreamPlayer2D* pop_ = nullptr;
};

}  // namespace qm
