/*
 * Builds the hen from two tables, one of animation clips and one of idle actions, and gives the
 * chick a base to build on. The public constructor does the whole build, while the protected one
 * stops after the look and the sounds. perform() maps an action name to an animation state and
 * drops the destination, and keys in some clips call the clucks. advance_cycle() makes no egg
 * itself: it emits a position on spawn_egg for a listener to use.
 */
#include "Actor/Chicken.h"

#include "engine/core/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

namespace {
// The static is built on first use, so the chick can copy it whatever order the files' globals are
// set up in.
const AnimalLook& chicken_look() {
    static const AnimalLook look{Chicken::kSheet,
                       16,
                       {8.0, 14.0},
                       2.0,
                       1.5,
                       {{"Idle", 0, 2, 3.0, true},
                        {"Walk", 1, 4, 8.0, true},
                        {"Peek", 2, 2, 4.0, true},
                        {"Pet", 3, 2, 4.0, true},
                        {"LookAround", 4, 4, 5.0, true},
                        {"Poke", 5, 4, 8.0, true},
                        {"JumpLay", 6, 3, 8.0, false},
                        {"IdleLay", 7, 2, 2.0, true},
                        {"GetUp", 8, 3, 8.0, false},
                        {"Sleep", 9, 2, 1.5, true}}};
    return look;
}
// The names must match those tested in perform(); "wait", "lay" and "pet" fall through to
// FarmAnimal there.
const std::vector<AnimalAction> kActions{{"wait", 2.0, 1.0}, {"peek", 1.5, 0.5}, {"look", 2.0, 0.5},
                                         {"poke", 2.0, 0.5}, {"lay", 8.0, 3.0},  {"pet", 3.0, 0.0}};
const std::vector<std::string> kStanding{"Idle", "Walk", "Peek", "Pet", "LookAround", "Poke"};
}  // namespace

const AnimalLook& Chicken::look() { return chicken_look(); }
const std::vector<AnimalAction>& Chicken::actions() { return kActions; }

Chicken::Chicken() : Chicken("Chicken", chicken_look()) {
    set_scene_file(kSceneName);
    add_to_group(kGroup);
    build_states(sprite_);
    build_tree(kActions);
}

// States and tree are left to the calling constructor: virtual calls made during this one would
// stop at Chicken and miss the chick's overrides.
Chicken::Chicken(std::string name, const AnimalLook& look) : FarmAnimal(std::move(name), look) {
    cluck1_ = add_sound("Cluck1", kCluck1Sound);
    cluck2_ = add_sound("Cluck2", kCluck2Sound);
}

void Chicken::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Chicken>(); });
}

void Chicken::build_states(Sprite* sprite) {
    for (const AnimalClip& clip : look_.clips) {
        // The chick plays "Birth" on a sprite of its own and adds that clip itself.
        if (std::string(clip.state) != "Birth") add_state_clips(clip, sprite, true);
    }
    link_states(kStanding, "JumpLay");
}

void Chicken::add_moments(const std::string& state, Animation& clip, int calls) {
    // The key sits at 0.0, so the cluck comes with the start of the clip.
    if (state == "LookAround" || state == "Pet") clip.add_method_key(calls, 0.0, "cluck_1", [this] { cluck_1(); });
    if (state == "Peek" || state == "GetUp") clip.add_method_key(calls, 0.0, "cluck_2", [this] { cluck_2(); });
}

bool Chicken::perform(const std::string& action) {
    if (action == "peek") {
        peek();
    } else if (action == "poke") {
        poke();
    } else if (action == "look") {
        look_around();
    } else {
        return FarmAnimal::perform(action);
    }
    return true;
}

void Chicken::peek() {
    travel("Peek");
    unset_destination();
}

void Chicken::poke() {
    travel("Poke");
    unset_destination();
}

void Chicken::look_around() {
    travel("LookAround");
    unset_destination();
}

void Chicken::cluck_1() { play_pitched(cluck1_); }
void Chicken::cluck_2() { play_pitched(cluck2_); }

void Chicken::advance_cycle() {
    const double up = Random::global().randf_range(kEggAboveLeast, kEggAboveMost);
    // Screen y grows downward, so subtracting raises the point: with up at 1.5, a hen at y 50
    // emits y 48.5.
    spawn_egg.emit(get_global_position() - Vector2{0.0, up});
}

}  // namespace qm
