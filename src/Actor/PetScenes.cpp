/*
 * Keeps one table from pet ids to scenes and uses it both ways: scene_for looks up an id, and
 * register_scenes adds a factory for each row to SceneRegistry. The paths built by both must
 * match, since the string scene_for returns is the key a factory is registered under.
 */
#include "Actor/PetScenes.h"

#include <array>
#include <cctype>

#include "Actor/Pet.h"
#include "engine/core/SceneRegistry.h"

namespace qm::pet_scenes {

namespace {
// The scene name serves three times: "Froggy" gives the path "src/Actor/Froggy", the node name
// "Froggy" and, in lower case, the sheet "froggy". Renaming one therefore means renaming its image
// too.
struct PetRow {
    const char* id;
    const char* scene;
    // Hops instead of walking.
    bool one_step_walk;
};
constexpr std::array kPets{
    PetRow{"0MPiR", "Pet", false},     PetRow{"u1nQK", "Froggy", true},   PetRow{"w6cus", "Robin", false},
    PetRow{"qP4hJ", "Tulip", false},   PetRow{"Rx7XB", "Yuki", false},    PetRow{"Z8mxQ", "Slimy", true},
    PetRow{"re63b", "Shelly", false},  PetRow{"DrTZ4", "Archie", false},  PetRow{"grmGq", "Lily", false},
    PetRow{"Opdau", "Isha", false},    PetRow{"sy1dS", "Otis", false},    PetRow{"AFHO5", "Niera", false},
    PetRow{"QE2nw", "Pandora", false}, PetRow{"DvPVB", "Lemon", false},   PetRow{"e7NUM", "Samson", false},
    PetRow{"OLN0D", "Ivy", false},     PetRow{"u9luu", "Quipe", false},   PetRow{"hVq-m", "Buzz", false},
    PetRow{"SnSMq", "Seraphina", false}, PetRow{"uzSdQ", "Squashy", false}, PetRow{"Q9uUg", "Garett", false},
    PetRow{"A8Jp9", "Goober", false},  PetRow{"Kqklp", "Snappy", false},  PetRow{"zKwXj", "Leafy", false},
};
constexpr const char* kScenePrefix = "src/Actor/";
}  // namespace

std::string scene_for(std::string_view pet_id) {
    for (const PetRow& row : kPets) {
        // The comparison is exact, so upper and lower case in an id matter.
        if (pet_id == row.id) return std::string(kScenePrefix) + row.scene;
    }
    return kPlainScene;
}

void register_scenes() {
    for (const PetRow& row : kPets) {
        std::string sheet(row.scene);
        // std::tolower is undefined for negative values, which a plain char may hold, hence the
        // cast to unsigned char.
        for (char& c : sheet) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string name(row.scene);
        const bool hops = row.one_step_walk;
        // Captured by value because the factory runs after these loop variables are gone.
        SceneRegistry::add(std::string(kScenePrefix) + row.scene, [name, sheet, hops] {
            auto pet = std::make_unique<Pet>(name, sheet);
            pet->one_step_walk = hops;
            return pet;
        });
    }
}

}  // namespace qm::pet_scenes
