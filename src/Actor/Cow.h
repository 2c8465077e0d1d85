#pragma once
#include "Actor/FarmAnimal.h"

namespace qm {

// The cow of a barn: wanders, grazes, lies down and moos. Her milk is the barn's.
class Cow : public FarmAnimal {
public:
    static constexpr const char* kSceneName = "src/Actor/Cow";
    static constexpr const char* kSheet = "assets/animals/cow.png";
    static constexpr const char* kMooSound = "assets/sounds/creatures/moo.wav";

    Cow();
    static void register_scene();

    // The cow's rows on another sheet of the same layout (the calf's).
    static AnimalLook look_on(const char* sheet);
    // The cow's and the calf's idle actions.
    static const std::vector<AnimalAction>& actions();

    bool perform(const std::string& action) override;
    void eat();
    void moo();

protected:
    Cow(std::string name, const AnimalLook& look);
    void add_moments(const std::string& state, Animation& clip, int calls) override;

private:
    AudioStreamPlayer2D* moo_ = nullptr;
};

}  // namespace qm
