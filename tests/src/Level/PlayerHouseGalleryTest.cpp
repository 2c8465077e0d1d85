// Pictures of the house to be looked at, saved in the build directory: each style alone as a
// debug build shows it ("house_style_<id>.png"), and a new home island's house by day, at
// night from outside and inside, and after the largest style was ordered ("house_*.png").

#include <gtest/gtest.h>

#include "../UI/ScreenPicture.h"
#include "Actor/Player.h"
#include "GameBoot.h"
#include "Level/Houses/HouseStyle.h"
#include "Level/PlayerHouse.h"
#include "LevelFixture.h"
#include "Objects/ItemsContainerBox.h"
#include "UI/ScreenFader.h"
#include "engine/render/Camera2D.h"

namespace qm::test {
namespace {

// Two screen pixels to a world pixel.
constexpr double kZoom = 0.5;

class PlayerHouseGalleryTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        SceneRegistry::clear();
        register_game_scenes();
    }
};

TEST_F(PlayerHouseGalleryTest, EachStyleAloneShowsItselfLargeWithoutItsRoof) {
    ProjectSettings::set_debug_build(true);
    ScreenPicture screen;
    ASSERT_TRUE(screen.valid());
    for (const HouseStyle& style : HouseStyle::all()) {
        SCOPED_TRACE(style.scene_name());
        tree->set_current_scene(SceneRegistry::instance(style.scene_name()));
        auto* house = dynamic_cast<PlayerHouse*>(tree->get_current_scene());
        ASSERT_NE(house, nullptr);
        run(0.1);
        EXPECT_EQ(house->get_position(), PlayerHouse::kPreviewPosition);
        EXPECT_FALSE(house->get_node_as<Node2D>("Roof")->is_visible());
        // Framed for the picture: the whole plan on screen.
        house->set_position({640.0, 600.0});
        run(0.1);
        screen.draw(*tree, "house_style_" + (style.id.empty() ? std::string("default") : style.id) + ".png");
        EXPECT_GT(screen.not_ground(0, 0, 1280, 720), 1280 * 720 / 20) << "the floor and walls are drawn";
    }
}

TEST_F(PlayerHouseGalleryTest, ANewIslandsHouseByDayAtNightAndAfterALargerStyle) {
    ScreenPicture screen;
    ASSERT_TRUE(screen.valid());
    add(std::make_unique<ScreenFader>());
    LevelGenerator* level = generate(709169795, 30, 30);
    ASSERT_EQ(finished_count, 1);
    run(1.0);
    PlayerHouse* house = level->house();
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->house_id, "Vorelle");
    level->camera()->set_zoom({kZoom, kZoom});
    Player* player = level->player();
    const Vector2 front = house->get_global_position() + Vector2{0.0, 24.0};
    player->set_global_position(front);
    run(0.5);
    screen.draw(*tree, "house_day.png");

    clock->startup();
    clock->set_day_position(23.0);
    run(0.5);
    screen.draw(*tree, "house_night_outside.png");
    const Vector2 inside = house->get_node_as<Node2D>("Bed")->get_global_position() + Vector2{16.0, 0.0};
    player->set_global_position(inside);
    // The fixture's frames run no physics step: the inside area hears of the player directly.
    house->_on_InsideArea_body_entered(player);
    run(1.0);
    EXPECT_TRUE(house->is_player_inside());
    screen.draw(*tree, "house_night_inside.png");

    // The debug restyle: the largest plan behind a covered screen.
    clock->set_day_position(12.0);
    house->_on_InsideArea_body_exited(player);
    player->set_global_position(front + Vector2{0.0, 48.0});
    run(0.5);
    transferer->transition_by_id(house, "M38OG");
    run(ScreenFader().duration_fade_out + PlayerHouseTransferer::kMinimalTransitionSeconds + 2.0);
    EXPECT_EQ(house->house_id, "M38OG");
    EXPECT_FALSE(tree->is_paused());
    screen.draw(*tree, "house_larger_style.png");
    level->free();
}

}  // namespace
}  // namespace qm::test
