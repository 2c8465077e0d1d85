// Pictures of whole new islands, one per biome, with the real wild objects, the well, the boat
// and the floating things, drawn as a headless run draws the screen; saved in the build
// directory ("island_<biome>.png") to be looked at, and checked for what each biome wears.
#include <gtest/gtest.h>

#include <string>

#include "../UI/ScreenPicture.h"
#include "Actor/Player.h"
#include "IslandObjectsFixture.h"
#include "GameBoot.h"
#include "Level/IslandScenes.h"
#include "engine/render/Camera2D.h"

namespace qm::test {
namespace {

// Two screen pixels to a world pixel: the view takes in most of a 30 x 30 island.
constexpr double kZoom = 0.5;

class IslandGalleryTest : public IslandObjectsFixture {
protected:
    void SetUp() override {
        IslandObjectsFixture::SetUp();
        // The real scenes in place of the fixture's stand-ins.
        SceneRegistry::clear();
        register_game_scenes();
    }
};

TEST_F(IslandGalleryTest, EachBiomeDrawsItsIsland) {
    ScreenPicture screen;
    ASSERT_TRUE(screen.valid());
    const struct {
        Biome biome;
        const char* name;
        // Scenes whose name begins so: what the biome shows most.
        const char* signature;
    } biomes[] = {
        {Biome::GRASS, "grass", IslandScenes::kTree},
        {Biome::DARK_GRASS, "dark_grass", IslandScenes::kBamboo},
        {Biome::SAND, "sand", IslandScenes::kCactus},
        {Biome::STONE, "stone", IslandScenes::kStone},
    };
    for (const auto& b : biomes) {
        SCOPED_TRACE(b.name);
        const std::string signature = b.signature;
        LevelGenerator* level = generate(709169795, 30, 30, false, b.biome);
        ASSERT_EQ(finished_count, 1);
        run(1.0);
        size_t wearing = 0;
        for (const Placed& p : objects_of(*level)) wearing += p.scene.rfind(signature, 0) == 0 ? 1 : 0;
        EXPECT_GT(wearing, 3u);
        level->camera()->set_zoom({kZoom, kZoom});
        level->player()->set_global_position({0.0, 0.0});
        run(0.5);
        screen.draw(*tree, std::string("island_") + b.name + ".png");
        // Most of the picture is the island and its sea, not the bare ground colour.
        EXPECT_GT(screen.not_ground(0, 0, 1280, 720), 1280 * 720 / 3);
        level->free();
    }
}

}  // namespace
}  // namespace qm::test
