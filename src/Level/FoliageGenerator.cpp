/*
 * Scatters a new island's well, stones and plants in one delayed pass over its cells.
 * place_foliage picks the biome's weights and starts the idle timer, whose timeout runs run_pass
 * and then emits `completed`, even if the pass found no level to work on. For each land cell the
 * pass weighs noise, sand and the collision probe, and it queues what it chooses until the loop is
 * over. The sand map doubles as a record of used ground: big things erase their sand tile, so
 * later visits skip the cell, while small things keep it and are remembered in a set.
 */
#include "Level/FoliageGenerator.h"

#include "Data/ItemsDb.h"
#include "Level/CollisionTileChecker.h"
#include "Level/GeneratorHelpers.h"
#include "Level/IslandNoise.h"
#include "Level/IslandScenes.h"
#include "Level/LandTileMap.h"
#include "Level/LevelGenerator.h"
#include "Level/ObjectPlacer.h"
#include "Level/PlayerHouse.h"
#include "Level/TreesGenerator.h"
#include "Utils/Singleton.h"
#include "engine/core/Random.h"
#include "engine/core/Timer.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

namespace {
constexpr int kNoSand = TileMap::INVALID_CELL;

// One object the pass decided on; all are placed once the probing is over, so the probe of a
// later cell never meets an object of this pass.
struct Placement {
    std::string scene;
    Vector2 position;
    ObjectPlacer::Meta meta;
};
}  // namespace

// Weights are relative, not percentages: on STONE they add up to 1300, so small stones get 600 of
// 1300, about 46 picks in a hundred. GRASS leaves the switch for the table after it.
FoliageGenerator::KindWeights FoliageGenerator::weights_for(Biome biome) {
    switch (biome) {
        case Biome::DARK_GRASS:
            return {{NONE, 250}, {GRASS, 1000}, {FLOWER, 600}, {BUSH, 500}, {BAMBOO, 1000}};
        case Biome::SAND:
            return {{NONE, 250}, {GRASS, 200}, {STONE, 200}, {BUSH, 200}, {CACTUS, 200}};
        case Biome::STONE:
            return {{NONE, 500}, {STONE, 600}, {BUSH, 200}};
        case Biome::GRASS: break;
    }
    return {{NONE, 250}, {GRASS, 1000}, {STONE, 800}, {FLOWER, 600}, {TREE, 800}, {BUSH, 500}};
}

FoliageGenerator::FoliageGenerator() : Node("FoliageGenerator") {
    idle_timer_ = add_child(std::make_unique<Timer>("IdleTimer", kIdleSeconds, true));
    foliage_weights_bag = weights_for(Biome::GRASS);
}

// Without an ItemsDb the bag is not filled here; pick_bush turns a failed draw into an empty id.
void FoliageGenerator::_ready() {
    if (const ItemsDb* db = singleton<ItemsDb>()) bushes_weights_bag.fill_from_table(db->bushes_dict());
}

std::string FoliageGenerator::pick_bush() { return bushes_weights_bag.pick(Random::global()).value_or(std::string()); }

void FoliageGenerator::place_foliage() {
    auto* helpers = dynamic_cast<GeneratorHelpers*>(get_parent());
    // On GRASS the bag keeps what it holds, which the constructor took from the same table. The
    // biome is read through the level, so the helpers must already sit under a LevelGenerator.
    if (helpers && helpers->get_biome() != Biome::GRASS) foliage_weights_bag = weights_for(helpers->get_biome());
    // The connection ends with its first timeout, so calling place_foliage again later does not
    // stack a second pass on the old one.
    idle_timer_->timeout.connect(this, [this] {
        run_pass();
        completed.emit();
    }, CONNECT_ONE_SHOT);
    idle_timer_->start();
}

void FoliageGenerator::run_pass() {
    auto* helpers = dynamic_cast<GeneratorHelpers*>(get_parent());
    LevelGenerator* lvl = helpers ? helpers->level() : nullptr;
    if (!lvl) return;
    const Biome biome = helpers->get_biome();
    const int width = helpers->get_level_width();
    const int height = helpers->get_level_height();
    const IslandNoise& noise = helpers->get_level_noise();
    const bool temporary = helpers->is_temporary_level();
    const PlayerHouse* house = lvl->house();
    const Vector2 house_spot = temporary || !house ? Vector2{} : house->get_position();
    TileMap* sand = lvl->sand_map();
    const LandTileMap* land = lvl->land_map();
    CollisionTileChecker* probe = lvl->collision_checker();
    auto* trees = helpers->get_node_as<TreesGenerator>("TreesGenerator");
    Random& random = Random::global();

    // Counting the well as placed from the start is what keeps a temporary island without one.
    if (temporary) well_placed = true;
    // The roll is 0 to 99 and must exceed 100 - big: 60 lets 41 to 99 through, 20 lets 81 to 99
    // through, and 0 lets none, so DARK_GRASS gets neither boulders nor big stones.
    const int big = biome == Biome::STONE ? kBigStoneChanceStone
                    : biome == Biome::DARK_GRASS ? kBigStoneChanceDarkGrass
                                                 : kBigStoneChance;
    // In pixels: an island 40 cells wide keeps its well at least 160 from the house.
    const double well_distance = width * kWellDistanceShare;
    std::unordered_set<Vector2i, Vector2iHash> occupied;
    std::vector<Placement> placements;
    // Queues a scene and reports its cell to the helpers. The caller must still erase the sand or
    // add the cell to `occupied`, or a second visit could fill it again.
    auto take = [&](const Vector2i& cell, std::string scene, const Vector2& at, ObjectPlacer::Meta meta = {nullptr, Value()}) {
        placements.push_back({std::move(scene), at, std::move(meta)});
        helpers->add_cell_with_object(cell);
    };

    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const double n = noise.get_noise_2d(x, y);
            const Vector2i cell = GeneratorHelpers::loop_cell(x, y, width, height);
            // Noise is sampled at the loop indices, the maps at the shifted cell. The sand test
            // also drops cells that an earlier choice of this pass has cleared.
            if (n >= 0.0 || sand->get_cell(cell) == kNoSand) continue;
            const int chance = static_cast<int>(random.randi() % 100);
            // A cell the first visit of an odd size's middle column or row already covered
            // keeps what it has.
            if (occupied.count(cell)) continue;
            const Vector2 centre = GeneratorHelpers::cell_centre(cell);
            // The probe must stand on the cell before either collision test is asked.
            probe->set_position(centre);
            const bool straight = probe->is_colliding();
            const bool diagonal = probe->is_diag_colliding();

            if (!straight) {
                if (n < kWellBelow && !well_placed) {
                    // A refused cell stays bare, and the search goes on with the next cell that is
                    // deep enough.
                    if (centre.distance_to(house_spot) < well_distance || !land->is_on_main_isle(cell)) continue;
                    placements.push_back({IslandScenes::kWell, centre + Vector2{0.0, kWellDrop}, {nullptr, Value()}});
                    well_placed = true;
                    // Columns run left to right, so the right-hand neighbour comes up later and
                    // the sand test then skips it.
                    for (const int dx : {-1, 0, 1}) sand->set_cell(cell + Vector2i{dx, 0}, kNoSand);
                    continue;
                }
                // The boulder band lies within the big-stone band and shares its roll, so it has
                // to be tested first. At n = -0.32 with a passing roll, free diagonals give a
                // boulder, while a blocked one falls through to a big stone.
                if (n > kBoulderAbove && n < kBoulderBelow && chance > 100 - big && !diagonal) {
                    const int kind = kFirstBoulder + static_cast<int>(random.randi() % kBoulderKinds);
                    take(cell, IslandScenes::numbered(IslandScenes::kStone, kind), centre);
                    sand->set_cell(cell, kNoSand);
                    continue;
                }
                if (n > kBigStoneAbove && n < kBigStoneBelow && chance > 100 - big) {
                    const int kind = kFirstBigStone + static_cast<int>(random.randi() % kBigStoneKinds);
                    take(cell, IslandScenes::numbered(IslandScenes::kStone, kind), centre);
                    sand->set_cell(cell, kNoSand);
                    continue;
                }
            }

            const FoliageTypes kind = random.pick_weighted(foliage_weights_bag).value_or(NONE);
            const char* family = kind == GRASS ? IslandScenes::kGrass
                                 : kind == STONE ? IslandScenes::kStone
                                 : kind == FLOWER ? IslandScenes::kFlower
                                                  : nullptr;
            if (family) {
                const int look = 1 + static_cast<int>(random.randi() % kSmallKinds);
                take(cell, IslandScenes::numbered(family, look), centre);
                // The sand stays under small things, so only this entry stops a second visit from
                // adding another.
                occupied.insert(cell);
                continue;
            }
            if (straight) continue;
            switch (kind) {
                case TREE: take(cell, IslandScenes::kTree, centre, {"tree_id", trees ? trees->pick_tree() : ""}); break;
                case BUSH: take(cell, IslandScenes::kBush, centre, {"bush_id", pick_bush()}); break;
                case BAMBOO: take(cell, IslandScenes::kBamboo, centre); break;
                case CACTUS: take(cell, IslandScenes::kCactus, centre); break;
                // This `continue` acts on the cell loop, not the switch: NONE skips the erasure
                // below and leaves the sand in place.
                default: continue;
            }
            sand->set_cell(cell, kNoSand);
        }
    }

    Node* container = lvl->object_container();
    for (Placement& p : placements) ObjectPlacer::place(container, p.scene, p.position, p.meta);
}

}  // namespace qm
