/*
 * Builds a cow from a table of clips and a list of actions, both handed to FarmAnimal's helpers.
 * The named constructor does the whole build, states and tree included, with the look it is given;
 * the public one adds the scene name. perform() handles eating itself and leaves the other actions
 * to the base.
 */
#include "Actor/Cow.h"

#include "engine/core/Animation.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

namespace {
const AnimalLook& cow_look() {
    static const AnimalLook look{Cow::kSheet, 32,
                       {16.0, 28.0},
                       5.0,
                       3.5,
                       {{"Idle", 0, 2, 2.0, true},
                        {"Walk", 1, 4, 6.0, true},
                        {"Pet", 2, 2, 3.0, true},
                        {"Eat", 3, 4, 4.0, true},
                        {"Lay", 4, 3, 6.0, false},
                        {"IdleLay", 5, 2, 1.5, true},
                        {"GetUp", 6, 3, 6.0, false},
                        {"Sleep", 7, 2, 1.0, true}}};
    return look;
}
const std::vector<AnimalAction> kActions{{"wait", 3.0, 1.0}, {"eat", 4.0, 1.0}, {"lay", 10.0, 4.0}, {"pet", 3.0, 0.0}};
const std::vector<std::string> kStanding{"Idle", "Walk", "Pet", "Eat"};
}  // namespace

const std::vector<AnimalAction>& Cow::actions() { return kActions; }

AnimalLook Cow::look_on(const char* sheet) {
    // A copy, so another sheet can be used with the cow's rows and timings while the shared look
    // stays as it is.
    AnimalLook look = cow_look();
    look.sheet = sheet;
    return look;
}

Cow::Cow() : Cow("Cow", cow_look()) { set_scene_file(kSceneName); }

Cow::Cow(std::string name, const AnimalLook& look) : FarmAnimal(std::move(name), look) {
    moo_ = add_sound("Moo", kMooSound);
    // Virtual calls made during this constructor stop at Cow, so a derived animal's add_moments()
    // is not reached from here.
    for (const AnimalClip& clip : look_.clips) add_state_clips(clip, sprite_, true);
    link_states(kStanding, "Lay");
    build_tree(kActions);
}

void Cow::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Cow>(); });
}

void Cow::add_moments(const std::string& state, Animation& clip, int calls) {
    if (state == "Pet" || state == "GetUp") clip.add_method_key(calls, 0.0, "moo", [this] { moo(); });
}

bool Cow::perform(const std::string& action) {
    if (action != "eat") return FarmAnimal::perform(action);
    eat();
    return true;
}

void Cow::eat() {
    travel("Eat");
    unset_destination();
}

void Cow::moo() { play_pitched(moo_); }

}  // namespace qm
