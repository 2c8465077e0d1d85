#pragma once
#include "Actor/FarmAnimal.h"
#include "Level/DailyParticipants.h"
#include "engine/core/Signal.h"

namespace qm {

// The hen of a coop: wanders, pecks, peeks and looks round, clucks, and lays an egg every
// morning a little above where she stands.
class Chicken : public FarmAnimal, public DailyParticipant {
public:
    static constexpr const char* kSceneName = "src/Actor/Chicken";
    static constexpr const char* kGroup = "Chicken";
    static constexpr const char* kSheet = "assets/animals/chicken.png";
    static constexpr const char* kCluck1Sound = "assets/sounds/creatures/cluck_1.wav";
    static constexpr const char* kCluck2Sound = "assets/sounds/creatures/cluck_2.wav";
    // The egg lands this far above the hen.
    static constexpr double kEggAboveLeast = 1.0;
    static constexpr double kEggAboveMost = 2.0;

    Chicken();
    static void register_scene();

    // The hen's and the chick's sheets and idle actions.
    static const AnimalLook& look();
    static const std::vector<AnimalAction>& actions();

    void advance_cycle() override;
    bool perform(const std::string& action) override;
    void peek();
    void poke();
    void look_around();
    void cluck_1();
    void cluck_2();

    Signal<Vector2> spawn_egg;

protected:
    Chicken(std::string name, const AnimalLook& look);
    void add_moments(const std::string& state, Animation& clip, int calls) override;
    // The chicken's states and transitions (the chick adds its own).
    void build_states(Sprite* sprite);

private:
    AudioStreamPlayer2D* cluck1_ = nullptr;
    AudioStreamPlayer2D* cluck2_ = nullptr;
};

}  // namespace qm
