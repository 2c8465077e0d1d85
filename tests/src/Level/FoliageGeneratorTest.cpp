/*
 * Generates whole islands from fixed seeds and checks the foliage pass that scatters plants,
 * stones and the well over them. What the pass placed is captured when it completes, because later
 * steps of the generation still add to the level. The tests cover the placing rules over many
 * sizes, the kinds each biome may wear, identical results for identical seeds, the well's distance
 * from the house, and the tree weights that are used up and saved. Levels are freed before the
 * next one is generated in the same test.
 */
#include "Level/FoliageGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "IslandObjectsFixture.h"
#include "Level/CollisionTileChecker.h"
#include "Level/IslandScenes.h"
#include "Level/LandTileMap.h"
#include "Level/PlayerHouse.h"
#include "Level/TreesGenerator.h"
#include "Level/WorldGenerator.h"

namespace qm::test {
namespace {

namespace S = IslandScenes;

class FoliageGeneratorTest : public IslandObjectsFixture {
protected:
    // Scenes the pass may place on a biome: its kinds' scenes, the well, and the big stones
    // unless the biome has none.
    static std::set<std::string> pass_scenes(Biome biome) {
        // The well is allowed for all biomes here, even on temporary islands; the caller limits
        // how many there may be.
        std::set<std::string> out{S::kWell};
        if (biome != Biome::DARK_GRASS) {
            for (int n = FoliageGenerator::kFirstBigStone; n <= 9; ++n) out.insert(S::numbered(S::kStone, n));
        }
        for (const auto& [kind, weight] : FoliageGenerator::weights_for(biome)) {
            // Grass, small stones and flowers come in scenes numbered 1 to 4. The other kinds have
            // a single scene each and leave family null, which skips the loop below.
            const char* family = kind == FoliageGenerator::GRASS    ? S::kGrass
                                 : kind == FoliageGenerator::STONE  ? S::kStone
                                 : kind == FoliageGenerator::FLOWER ? S::kFlower
                                                                    : nullptr;
            for (int n = 1; family && n <= 4; ++n) out.insert(S::numbered(family, n));
            if (kind == FoliageGenerator::TREE) out.insert(S::kTree);
            if (kind == FoliageGenerator::BUSH) out.insert(S::kBush);
            if (kind == FoliageGenerator::BAMBOO) out.insert(S::kBamboo);
            if (kind == FoliageGenerator::CACTUS) out.insert(S::kCactus);
        }
        return out;
    }
    // The first id of a content table ("" for an empty one): never generated.
    static std::string first_key(const Value& table) {
        return table.is_object() && !table.empty() ? table.begin().key() : std::string();
    }
    // Scenes held to the stricter rules: their cell must not touch the collision probe and must
    // not be sand. Grass, flowers and small stones are exempt from both.
    static bool is_tall(const std::string& scene) {
        if (scene == S::kTree || scene == S::kBush || scene == S::kBamboo || scene == S::kCactus || scene == S::kWell) return true;
        for (int n = FoliageGenerator::kFirstBigStone; n <= 9; ++n) {
            if (scene == S::numbered(S::kStone, n)) return true;
        }
        return false;
    }

    // Generates an island and checks what the pass placed, at the moment it is done (the
    // probe then meets what it met during the pass).
    void expect_pass_rules(int64_t seed, int width, int height, bool temporary, Biome biome) {
        SCOPED_TRACE(std::to_string(seed) + " " + std::to_string(width) + "x" + std::to_string(height) +
                     (temporary ? " temporary" : " home") + " biome " + std::to_string(static_cast<int>(biome)));
        std::vector<Placed> pass;
        std::vector<bool> probe_hits;
        std::vector<bool> on_land;
        LevelGenerator* level = generate(seed, width, height, temporary, biome, [&](LevelGenerator& lvl) {
            auto* foliage = lvl.generator_helpers()->get_node_as<FoliageGenerator>("FoliageGenerator");
            // The lists are filled inside the signal, while the probe still meets the level as the
            // pass left it. The three lists run in parallel: entry i of each is about the same
            // object.
            foliage->completed.connect([&] {
                pass = objects_of(lvl);
                for (const Placed& p : pass) {
                    lvl.collision_checker()->set_position(GeneratorHelpers::cell_centre(p.cell));
                    probe_hits.push_back(lvl.collision_checker()->is_colliding());
                    on_land.push_back(lvl.land_map()->get_cell(p.cell) == 0);
                }
            });
        });
        ASSERT_EQ(finished_count, 1);
        const std::set<std::string> allowed = pass_scenes(biome);
        // Orders cells by row, then by column. Inserting a cell that is already there reports
        // false, which is how two objects on one cell are found.
        std::set<Vector2i, bool (*)(const Vector2i&, const Vector2i&)> cells(
            [](const Vector2i& a, const Vector2i& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        int wells = 0;
        // A temporary island gives no house position, so the origin stands in; it does not matter,
        // as any well there fails the count below.
        const Vector2 house = temporary ? Vector2{} : level->world_generator()->house_placed_position;
        for (size_t i = 0; i < pass.size(); ++i) {
            const Placed& p = pass[i];
            EXPECT_TRUE(allowed.count(p.scene)) << p.scene;
            EXPECT_TRUE(cells.insert(p.cell).second) << "two objects on " << p.cell.x << ", " << p.cell.y;
            EXPECT_TRUE(on_land[i]) << p.scene;
            if (is_tall(p.scene)) {
                EXPECT_FALSE(probe_hits[i]) << p.scene << " at " << p.cell.x << ", " << p.cell.y;
                EXPECT_EQ(level->sand_map()->get_cell(p.cell), TileMap::INVALID_CELL) << p.scene;
            }
            if (p.scene == S::kWell) {
                ++wells;
                // The well stands one pixel below the centre of its cell, so its distance to the
                // house is measured from the cell and not from its position.
                EXPECT_EQ(p.position, GeneratorHelpers::cell_centre(p.cell) + Vector2(0.0, 1.0));
                // A quarter of the island's width in pixels: for width 20 that is 20 * 16 / 4 =
                // 80, or five cells.
                EXPECT_GE(GeneratorHelpers::cell_centre(p.cell).distance_to(house), width * 16.0 / 4.0);
                EXPECT_TRUE(level->land_map()->is_on_main_isle(p.cell));
            }
            if (p.scene == S::kTree) {
                const std::string id = p.meta["tree_id"].get<std::string>();
                // The id must exist in the content, and the next check rules out the table's first
                // entry.
                EXPECT_NE(db->find(ItemsDb::TREES, id), nullptr) << id;
                EXPECT_NE(id, first_key(db->trees_dict()));
            }
            if (p.scene == S::kBush) {
                const std::string id = p.meta["bush_id"].get<std::string>();
                EXPECT_NE(db->find(ItemsDb::BUSHES, id), nullptr) << id;
                EXPECT_NE(id, first_key(db->bushes_dict()));
            }
        }
        // A home island may end up without a well, so this is only an upper limit.
        EXPECT_LE(wells, temporary ? 0 : 1);
        // After the later steps, still one object a cell (the boat's landing may keep a small
        // plant of the pass under its bow, and floating things lie on water).
        std::set<Vector2i, decltype(cells.key_comp())> all(cells.key_comp());
        for (const Placed& p : objects_of(*level)) {
            if (p.scene == S::kBoat || p.scene == S::kWaterObject) continue;
            EXPECT_TRUE(all.insert(p.cell).second) << p.scene << " shares " << p.cell.x << ", " << p.cell.y;
        }
        level->free();
    }
};

TEST_F(FoliageGeneratorTest, EveryPresetAndManySeedsKeepThePassRules) {
    int index = 0;
    for (const Preset& preset : kPresets) {
        // Each preset runs twice with neighbouring biomes: the first as a temporary island of
        // biome 0 and a home island of biome 1, the next with 1 and 2, and so on around the four.
        expect_pass_rules(preset.seed, preset.width, preset.height, true, static_cast<Biome>(index % 4));
        expect_pass_rules(preset.seed, preset.width, preset.height, false, static_cast<Biome>((index + 1) % 4));
        ++index;
    }
    // Odd and even sizes, every biome: the middle column and row of odd sizes are visited twice.
    Random sizes(4242);
    for (int i = 0; i < 24; ++i) {
        // Seed, width and height are drawn in this order from one fixed generator, so the same 24
        // islands come up on every run; changing the order or adding a draw changes them all. With
        // i % 4 each biome gets six.
        const int64_t seed = static_cast<int64_t>(sizes.randi());
        const int width = static_cast<int>(sizes.randi_range(9, 41));
        const int height = static_cast<int>(sizes.randi_range(9, 41));
        expect_pass_rules(seed, width, height, false, static_cast<Biome>(i % 4));
    }
}

TEST_F(FoliageGeneratorTest, EachBiomeWearsItsOwnKinds) {
    // Over a few islands of each biome, the biome's signature kinds appear.
    const struct {
        Biome biome;
        std::vector<const char*> expected;
        std::vector<const char*> never;
    } cases[] = {
        {Biome::GRASS, {S::kTree, S::kBush}, {S::kBamboo, S::kCactus}},
        {Biome::DARK_GRASS, {S::kBamboo, S::kBush}, {S::kTree, S::kCactus}},
        {Biome::SAND, {S::kCactus, S::kBush}, {S::kTree, S::kBamboo}},
        {Biome::STONE, {S::kBush}, {S::kTree, S::kBamboo, S::kCactus}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.biome));
        // Collects over all three seeds: an expected kind needs to turn up on just one of the
        // islands, while a forbidden one must be missing from all of them.
        std::set<std::string> seen;
        for (const int64_t seed : {1039447118LL, 709169795LL, 884829047LL}) {
            std::vector<Placed> pass;
            LevelGenerator* level = generate_keeping_pass(seed, 30, 30, false, c.biome, pass);
            for (const Placed& p : pass) seen.insert(p.scene);
            level->free();
        }
        for (const char* scene : c.expected) EXPECT_TRUE(seen.count(scene)) << scene;
        for (const char* scene : c.never) EXPECT_FALSE(seen.count(scene)) << scene;
    }
}

TEST_F(FoliageGeneratorTest, GoldenObjectListsAreTheSameEveryTimeAndInAnotherProcess) {
    const struct {
        int64_t seed;
        int width;
        int height;
        Biome biome;
        bool temporary;
    } worlds[] = {
        {1039447118, 20, 20, Biome::GRASS, false},    {709169795, 30, 30, Biome::DARK_GRASS, false},
        {884829047, 21, 23, Biome::SAND, true},       {1656904410, 15, 28, Biome::STONE, false},
        {4202535822, 29, 22, Biome::GRASS, true},
    };
    // A new game's weather draws its forecast at the end of generation, before the first regrowth:
    // each run starts from the title's weather, as a new game does.
    const auto fresh = [&](const auto& w) {
        weather->restart();
        return generate(w.seed, w.width, w.height, w.temporary, w.biome);
    };
    for (const auto& w : worlds) {
        SCOPED_TRACE(std::to_string(w.seed));
        LevelGenerator* first = fresh(w);
        const std::string list = objects_text(*first);
        first->free();
        // Guards the comparisons below: two empty or nearly empty lists would match without
        // showing anything.
        EXPECT_GT(std::count(list.begin(), list.end(), '\n'), 10);
        LevelGenerator* second = fresh(w);
        EXPECT_EQ(objects_text(*second), list);
        second->free();

        // A repeat in the same process could agree by sharing its state. Another process shows
        // that the list does not hang on such things as memory addresses, and there the
        // fingerprints of the texts are compared.
        EXPECT_EQ(fingerprint_in_another_process([&] { return objects_text(*fresh(w)); }), fingerprint(list));
    }
}

TEST_F(FoliageGeneratorTest, AHomeIslandHasItsWellFarFromTheHouseAndATemporaryOneNone) {
    // The 20 x 20 default world gets its well at least five cells from the house.
    int wells_at_home = 0;
    for (const int64_t seed : {1039447118LL, 709169795LL, 1656904410LL, 884829047LL}) {
        std::vector<Placed> pass;
        LevelGenerator* home = generate_keeping_pass(seed, 20, 20, false, Biome::GRASS, pass);
        for (const Placed& p : pass) {
            if (!is_scene(p, S::kWell)) continue;
            ++wells_at_home;
            // The extra 1.0 makes up for the well standing one pixel below its cell's centre,
            // which can bring it up to a pixel nearer than the 80 the rule asks of the cell.
            EXPECT_GE(p.position.distance_to(home->house()->get_position()) + 1.0, 80.0);
        }
        home->free();
        LevelGenerator* away = generate_keeping_pass(seed, 20, 20, true, Biome::GRASS, pass);
        for (const Placed& p : pass) EXPECT_FALSE(is_scene(p, S::kWell));
        // The flag reads true although no well was placed, so on a temporary island it cannot be
        // taken as a sign that one exists.
        EXPECT_TRUE(away->generator_helpers()->get_node_as<FoliageGenerator>("FoliageGenerator")->well_placed);
        away->free();
    }
    // Without this the test could pass with no well at all and no distance checked.
    EXPECT_GT(wells_at_home, 0);
}

TEST_F(FoliageGeneratorTest, TheTreeBagShrinksAndIsSavedWithTheLevel) {
    std::vector<Placed> pass;
    LevelGenerator* level = generate_keeping_pass(709169795, 30, 30, false, Biome::GRASS, pass);
    auto* trees = level->generator_helpers()->get_node_as<TreesGenerator>("TreesGenerator");
    // Every tree placed cost its kind 750.
    std::map<std::string, int> placed;
    for (const Placed& p : pass) {
        if (is_scene(p, S::kTree)) ++placed[p.meta["tree_id"].get<std::string>()];
    }
    // With no tree placed, the loop below would only compare untouched starting weights.
    ASSERT_FALSE(placed.empty());
    const Value& table = db->trees_dict();
    for (auto it = table.begin(); it != table.end(); ++it) {
        // The table's first entry starts at zero because it is never to be drawn. A kind that was
        // not placed counts as 0 in the map and must still have its full start weight; one placed
        // twice must have lost 2 * 750 = 1500.
        const double start = it == table.begin() ? 0.0 : WeightBag::kStartWeight;
        EXPECT_DOUBLE_EQ(*trees->tree_weights_bag.weight(it.key()), start - WeightBag::kPickCost * placed[it.key()]) << it.key();
    }
    // The record keeps the bag; a fresh generator takes it back as it was.
    const Value record = *Json::parse(Json::stringify(trees->persist_save()));
    EXPECT_EQ(record["path"].get<std::string>(), trees->get_path());
    TreesGenerator restored;
    restored.persist_load(record);
    EXPECT_EQ(restored.tree_weights_bag.entries(), trees->tree_weights_bag.entries());
    level->free();
}

}  // namespace
}  // namespace qm::test
