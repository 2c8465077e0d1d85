// Pictures of the cutscenes and the basement's objects as a player sees them, saved in the build
// folder: the first storyboard scene (1280 x 720 and on taller windows), the crate grid half
// filled and completed, a chalk board, and the credits.
#include <gtest/gtest.h>

#include "../../UI/ScreenPicture.h"
#include "Actor/Cutscenes/AllPartsDoneCutscene.h"
#include "Actor/Cutscenes/AllPartsDoneText.h"
#include "Actor/Cutscenes/OpeningCutscene.h"
#include "Actor/Cutscenes/StoryCutscenes.h"
#include "CutsceneFixture.h"
#include "Objects/ChalkBoardController.h"
#include "Objects/MachineBuilderController.h"
#include "Objects/SupplyCrateController.h"
#include "UI/CutsceneSkipButton.h"
#include "UI/PopupControl.h"
#include "UI/SupplyCrateInventory.h"
#include "Utils/SaveState.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/gui/Control.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

class CutsceneGalleryTest : public CutsceneFixture {
protected:
    // The base set-up goes first because the player, the camera and the fader used below come from
    // it. The scenes are registered here since the tests build them by name through SceneRegistry.
    void SetUp() override {
        CutsceneFixture::SetUp();
        TranslationServer::load_game_translations();
        TranslationServer::set_locale("en");
        story_cutscenes::register_scenes();
        OpeningCutscene::register_scene();
        add(std::make_unique<SaveState>());
        player->get_camera()->make_current();
        fader->ui_hide();
    }
    // The translations are static state that outlives the fixture, so they are cleared here and do
    // not reach the next test.
    void TearDown() override {
        TranslationServer::clear();
        CutsceneFixture::TearDown();
    }
    // Puts the crate 16 units to the right of the player and lets a frame pass before anyone uses
    // it. The result is the controller node under the crate, not the crate's root, which belongs
    // to `items`.
    SupplyCrateController* crate_beside_player(const std::string& bundle) {
        GenericObject* root = items->add_child(SupplyCrateController::make_crate(bundle, "e9TC3", ItemIds::clay_id));
        root->set_global_position(player->get_global_position() + Vector2{16.0, 0.0});
        root->disable_hidden();
        frame();
        return root->get_node_as<SupplyCrateController>(SupplyCrateController::kNodeName);
    }
    // Adding the items only fills the player's inventory. The emitted click, with the id and count
    // as its value, stands in for the player clicking that cell, and is what the open crate is
    // expected to answer.
    void give(const char* id, int count) {
        player->get_inventory()->add_item(id, count);
        player->get_inventory()->cell_click.emit(Value{{"id", id}, {"count", count}});
    }
};

TEST_F(CutsceneGalleryTest, TheFirstStoryboardScene) {
    struct Shot {
        Vector2i window;
        const char* file;
    };
    // The first two windows share the 16:9 shape at different sizes; the third keeps the width of
    // 1280 but is 1080 high, so it is the one that shows the storyboard on a taller shape.
    for (const Shot& shot : {Shot{{1280, 720}, "opening_scene1.png"}, Shot{{1920, 1080}, "opening_scene1_1080.png"},
                             Shot{{1280, 1080}, "opening_scene1_tall.png"}}) {
        ScreenPicture screen(shot.window);
        ASSERT_TRUE(screen.valid());
        auto* opening = level->add_child(SceneRegistry::instance_as<OpeningCutscene>(OpeningCutscene::kSceneName));
        seconds(2.5);  // the scene has faded in and its line is typed
        fader->ui_hide();
        ASSERT_TRUE(opening->dialog_open);
        screen.draw(*tree, shot.file);
        // At least nine tenths of the pixels must be drawn over: for 1280 x 720 that is more than
        // 829440 of 921600. The product is taken before the division, so no precision is lost.
        EXPECT_GT(screen.not_ground(0, 0, shot.window.x, shot.window.y), shot.window.x * shot.window.y * 9 / 10)
            << "the storyboard covers the screen";
        // Freed at once, so that the next window size starts with a new opening and no second one
        // in the level.
        opening->free();
        frame();
    }
}

TEST_F(CutsceneGalleryTest, ACrateGridHalfFilledThenCompleted) {
    SupplyCrateController* crate = crate_beside_player("jy39s");
    player->get_camera()->set_zoom({0.25, 0.25});
    crate->toggle_open(true);
    seconds(0.5);
    // The clay comes in two lots, 8 before the first picture and 12 after it, 20 in all. That
    // leaves the grid part filled for the first picture.
    give(ItemIds::wood_id, 50);
    give(ItemIds::clay_id, 8);
    seconds(0.4);
    ScreenPicture screen;
    ASSERT_TRUE(screen.valid());
    screen.draw(*tree, "crate_grid_half.png");
    give("YGeqR", 10);
    give(ItemIds::stone_id, 50);
    give(ItemIds::clay_id, 12);
    // Waits out both the completion and the tint that follows, so the second picture shows the
    // final look.
    seconds(SupplyCrateInventory::kCompleteSeconds + SupplyCrateInventory::kTintSeconds);
    screen.draw(*tree, "crate_grid_done.png");
    EXPECT_TRUE(crate->get_inventory()->completed);
}

TEST_F(CutsceneGalleryTest, AChalkBoardsList) {
    GenericObject* root = items->add_child(ChalkBoardController::make_board("HTxwB"));
    root->disable_hidden();
    frame();
    root->interact.emit();
    seconds(PopupControl::kPopSeconds + 0.1);
    ScreenPicture screen;
    ASSERT_TRUE(screen.valid());
    screen.draw(*tree, "chalkboard.png");
    EXPECT_TRUE(root->get_node_as<ChalkBoardController>(ChalkBoardController::kNodeName)->get_popup()->is_active());
}

TEST_F(CutsceneGalleryTest, TheCredits) {
    level->add_child(MachineBuilderController::make_machine());
    std::unique_ptr<Cutscene> made = SceneRegistry::instance_as<Cutscene>(AllPartsDoneCutscene::kSceneName);
    // Positions are captured while the scene is still outside the tree. The move below empties
    // `made`, so the finale is reached through the pointer that add_child returns.
    made->capture_positions();
    auto* finale = dynamic_cast<AllPartsDoneCutscene*>(level->add_child(std::move(made)));
    // The extra 0.1 s takes the clock past the fade-in, so the panel's alpha can be compared with
    // a full 1.
    seconds(AllPartsDoneCutscene::kCreditsShown + 0.1);
    ScreenPicture screen;
    ASSERT_TRUE(screen.valid());
    screen.draw(*tree, "credits.png");
    EXPECT_NEAR(finale->get_text()->get_panel()->get_modulate().a, 1.0, 1e-6);
}

}  // namespace
}  // namespace qm::test
