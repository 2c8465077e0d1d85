#pragma once
#include <cstdint>
#include <vector>

#include "Objects/AnimalHouseController.h"
#include "Objects/HerdRecords.h"

namespace qm {

class Chicken;
class ChickenBaby;
class ChickenEgg;

// The chicken coop: up to three birds (hens and chicks), the eggs the hens lay each morning,
// the chicks they hatch into while there is room, and the whole flock in the coop's record.
class ChickenHouseController : public AnimalHouseController {
public:
    static constexpr const char* kSceneName = "src/Objects/ChickenHouse";
    static constexpr const char* kChickensAmount = "chickens_amount";
    static constexpr const char* kChicksAmount = "chicks_amount";
    static constexpr const char* kChickensInfo = "chickens_info";
    static constexpr const char* kChicksInfo = "chicks_info";
    static constexpr const char* kEggsInfo = "eggs_info";
    // Eggs pile up until gathered; a save holds at most this many.
    static constexpr size_t kMostEggs = 9999;
    // The yard in front of the coop, from the coop's foot.
    static constexpr Vector2 kWalkCentre{0.0, 30.0};
    static constexpr Vector2 kWalkExtents{24.0, 12.0};

    ChickenHouseController();
    static void register_scene();

    int chickens_max = 3;
    int chickens_amount = 0;
    int chicks_amount = 1;
    int chickens_spawned_amount = 0;
    int chicks_spawned_amount = 0;
    std::vector<WeakRef<Chicken>> chickens_refs;
    std::vector<WeakRef<ChickenBaby>> chicks_refs;
    std::vector<WeakRef<ChickenEgg>> eggs_refs;
    std::vector<herd_records::Entry> chickens_info;
    std::vector<herd_records::Entry> chicks_info;
    std::vector<herd_records::Entry> eggs_info;

    void spawn_chicken(const Vector2& pos, bool replace = false);
    void spawn_chick(const Vector2& pos, bool replace = false, bool born = false, int progress = 0);
    void spawn_egg(const Vector2& pos, int progress = 0);
    void spawn_chickens_and_eggs();

    // The hen's egg, the egg's hatching, the chick grown up.
    void _on_spawn_egg(const Vector2& pos) { spawn_egg(pos); }
    void _on_spawn_chick(const Vector2& pos);
    void _on_chick_transformed(const Vector2& pos);

protected:
    void read_meta() override;
    void write_meta() override;
    void fill() override { spawn_chickens_and_eggs(); }
    void collect_lists() override;
    void on_destroyed() override;
};

}  // namespace qm
