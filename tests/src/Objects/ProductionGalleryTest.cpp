// Pictures of the production and storage objects at 1280 x 720 through the player's camera, as
// the game shows them: the oven at each step of its meter, the drying rack empty and loaded,
// the producers' bubbles, the chest and the mailbox open with both grids, the mailbox's flag,
// the three gift boxes and one bursting, the display case with an item. Each is saved in the
// build folder ("production_*.png") and checked on its pixels.
#include "../UI/ScreenPicture.h"
#include "Level/Storyline.h"
#include "Objects/BeeHouseController.h"
#include "Objects/BrickOvenController.h"
#include "Objects/CactusFruitMakerController.h"
#include "Objects/CheesePressController.h"
#include "Objects/JuiceMakerController.h"
#include "Utils/ItemIds.h"
#include "Objects/ChestController.h"
#include "Objects/DisplayCaseController.h"
#include "Objects/FishDryingRackController.h"
#include "Objects/FishTrapController.h"
#include "Objects/ItemsContainerBox.h"
#include "Objects/ItemsContainerBoxController.h"
#include "Objects/MailBoxController.h"
#include "Objects/NotifyBubble.h"
#include "ProductionPictureFixture.h"
#include "UI/Settings.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"

namespace qm::test {

// Each test here draws a picture before something happens and another after it, then counts what
// differs around one world point. The inherited `picture` holds the latest drawing, so an earlier
// state that is still needed goes into a ScreenPicture of the test's own.
class ProductionGalleryTest : public ProductionPictureFixture {
protected:
    // Counts the pixels that differ between `other` and the current `picture` in a square of
    // `side` screen pixels around a world point. The point is projected once, with the camera as
    // it is now, so both pictures must have been drawn from the same camera position; otherwise
    // the shifted background counts as change. The ranges are half-open: a side of 40 looks at 40
    // x 40 = 1600 pixels.
    int changed(const ScreenPicture& other, const Vector2& world, int side) const {
        const Vector2 p = camera->world_to_screen(world);
        int n = 0;
        for (int y = static_cast<int>(p.y) - side / 2; y < static_cast<int>(p.y) + side / 2; ++y) {
            for (int x = static_cast<int>(p.x) - side / 2; x < static_cast<int>(p.x) + side / 2; ++x) {
                const Color a = picture.at(x, y);
                const Color b = other.at(x, y);
                // The differences of the three colour channels are summed before the test, and
                // alpha is left out. A shift of 0.04 in each channel gives 0.12 and counts, while
                // 0.08 in a single channel does not.
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1) ++n;
            }
        }
        return n;
    }
};

// Cooks one potato and looks at the meter four times. Each frame must leave enough drawn pixels
// and, from the second on, must look different from the one before, so a meter that counts but
// keeps showing the same frame fails.
TEST_F(ProductionGalleryTest, TheOvenAtEachStepOfItsMeter) {
    auto* oven = place<BrickOvenController>(BrickOvenController::kSceneName, {40.0, 8.0});
    backpack->add_item(kPotato, 1);
    interact(root_of(oven));
    click(row(kPotato));
    const Vector2 meter = root_of(oven)->get_global_position() + BrickOvenController::kMeterAt;
    ScreenPicture previous;
    previous.draw(*tree);
    // The waits add up to 0.1, 5.1, 10.1 and 15.1 seconds after the pick, so each look falls just
    // past a five-second boundary and not on it.
    const double at[] = {0.1, 5.0, 5.0, 5.0};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        seconds(at[step]);
        EXPECT_EQ(oven->meter_frame(), step);
        picture.draw(*tree, "production_oven_meter_" + std::to_string(step) + ".png");
        EXPECT_GT(drawn_at(meter, 40), 100);
        if (step > 0) {
            EXPECT_GT(changed(previous, meter, 40), 10);
        }
        // Redrawn after the comparison, so the next step is measured against this one and not
        // against the start.
        previous.draw(*tree);
    }
    // The full cooking time is waited on top of the 15.1 seconds already gone, so the dish is
    // surely due.
    seconds(BrickOvenController::kReadySeconds + 0.1);
    picture.draw(*tree, "production_oven_dish.png");
    // drops() maps an item id to its count, so a size of 1 means one kind of item was dropped.
    EXPECT_EQ(drops().size(), 1u);
}

// Compares three machines before and during their work by the pixels around each one's steam. They
// are held as their common base TimedMachineController, which is enough for is_busy() and
// get_steam().
TEST_F(ProductionGalleryTest, ThePressTheJuiceMakerAndTheCactusMakerAtWork) {
    struct Machine {
        const char* scene;
        const char* input;
        Vector2 at;
    };
    const Machine machines[] = {{CheesePressController::kSceneName, ItemIds::milk_id, {40.0, 8.0}},
                                {JuiceMakerController::kSceneName, kApple, {72.0, 8.0}},
                                {CactusFruitMakerController::kSceneName, ItemIds::cactus_id, {-32.0, 8.0}}};
    std::vector<TimedMachineController*> placed;
    for (const Machine& m : machines) placed.push_back(place<TimedMachineController>(m.scene, m.at));
    seconds(0.5);
    // The idle state is drawn twice: `idle` keeps it for the comparison, because `picture` is
    // overwritten by the working one below.
    ScreenPicture idle;
    idle.draw(*tree);
    picture.draw(*tree, "production_machines_idle.png");
    // The machines are loaded one after another through the same backpack, so at the final picture
    // the first has been working longest and the three stand at different points of their work
    // loop.
    for (size_t i = 0; i < placed.size(); ++i) {
        backpack->add_item(machines[i].input, 1);
        interact(root_of(placed[i]));
        click(row(machines[i].input));
        seconds(0.5);
    }
    seconds(TimedMachineController::kWorkLoopSeconds / 4.0);
    picture.draw(*tree, "production_machines_working.png");
    for (TimedMachineController* machine : placed) {
        EXPECT_TRUE(machine->is_busy());
        EXPECT_GT(changed(idle, machine->get_steam()->get_global_position(), 40), 30);
    }
}

TEST_F(ProductionGalleryTest, TheRackEmptyAndLoaded) {
    auto* rack = place<FishDryingRackController>(FishDryingRackController::kSceneName, {40.0, 8.0});
    // The player carries the camera, so the move comes before the empty picture. Moving between
    // the two pictures would shift the whole view and count the background as change.
    player->set_position({0.0, 40.0});
    seconds(0.5);
    picture.draw(*tree, "production_rack_empty.png");
    ScreenPicture empty;
    empty.draw(*tree);
    backpack->add_item(kSardine, 1);
    interact(root_of(rack));
    click(row(kSardine));
    seconds(0.5);
    picture.draw(*tree, "production_rack_loaded.png");
    EXPECT_GT(changed(empty, root_of(rack)->get_global_position() + FishDryingRackController::kFishAt, 40), 50);
}

// Each bubble is looked for at the owner's root position plus its kBubbleAt, against a picture
// taken before either producer had advanced.
TEST_F(ProductionGalleryTest, BubblesOverABeeHouseAndATrapWithAFish) {
    auto* house = place<BeeHouseController>(BeeHouseController::kSceneName, {40.0, 8.0});
    auto* trap = place<FishTrapController>(FishTrapController::kSceneName, {72.0, 8.0});
    seconds(0.5);
    ScreenPicture before;
    before.draw(*tree);
    // Set before advance_cycle(), because on this day one advance is expected to be enough for the
    // house to show its bubble.
    story->current_day_event = Storyline::BEE_DAY;
    house->advance_cycle();
    trap->advance_cycle();
    // Waits just past the pop, so the bubbles are compared at the end of that animation and not
    // midway.
    seconds(NotifyBubble::kPopSeconds + 0.1);
    picture.draw(*tree, "production_bubbles.png");
    EXPECT_GT(changed(before, root_of(house)->get_global_position() + BeeHouseController::kBubbleAt, 40), 100);
    EXPECT_GT(changed(before, root_of(trap)->get_global_position() + FishTrapController::kBubbleAt, 40), 100);
}

// Opens the chest and then the mailbox through their interact signals, with a second's wait after
// each opening and closing to let the cool-downs and animations run out.
TEST_F(ProductionGalleryTest, TheChestAndTheMailboxOpenWithBothGrids) {
    auto* chest = place<ChestController>(ChestController::kSceneName, {24.0, 8.0});
    chest->get_inventory()->add_item(kStone, 12);
    chest->get_inventory()->add_item(kClay, 3);
    backpack->add_item(kSardine, 2);
    root_of(chest)->interact.emit();
    seconds(1.0);
    picture.draw(*tree, "production_chest_open.png");
    EXPECT_TRUE(chest->get_inventory()->active);
    EXPECT_TRUE(backpack->active);
    // The box is centred 32 right and 12 down from the grid's own position. It covers 80 x 80 =
    // 6400 pixels, of which more than 1000 must be drawn.
    EXPECT_GT(drawn_at(chest->get_inventory()->get_global_position() + Vector2{32.0, 12.0}, 80), 1000);
    // The second argument forces the close. Without it the chest's grid would still be open when
    // the mailbox has its turn.
    chest->toggle_open(false, true);
    seconds(1.0);

    auto* mailbox = place<MailBoxController>(MailBoxController::kSceneName, {-24.0, 8.0});
    mailbox->get_inventory()->add_item(kApple, 4);
    root_of(mailbox)->interact.emit();
    seconds(1.0);
    picture.draw(*tree, "production_mailbox_open.png");
    EXPECT_TRUE(mailbox->get_inventory()->active);
    mailbox->toggle_open(false, true);
    seconds(1.0);
    // Drawn once the mailbox is closed again, so the later comparison measures the flag and not
    // the vanished grid.
    ScreenPicture down;
    down.draw(*tree);
    mailbox->show_message();
    seconds(MailBoxController::kMessageSeconds + 0.1);
    picture.draw(*tree, "production_mailbox_flag.png");
    EXPECT_GT(changed(down, root_of(mailbox)->get_global_position() + Vector2{0.0, -10.0}, 60), 20);
}

// Checks the three looks of the closed box, then opens the first one alone and compares it with
// its closed picture.
TEST_F(ProductionGalleryTest, TheThreeGiftBoxesAndOneBursting) {
    // The null entry leaves the look meta unset, so the third box shows whatever a box without
    // that meta looks like.
    const char* looks[] = {"pink", "blue", nullptr};
    std::vector<ItemsContainerBox*> boxes;
    for (int i = 0; i < 3; ++i) {
        auto made = std::make_unique<ItemsContainerBox>();
        // Gives x = 24, 48 and 72, far enough apart to tell the boxes from each other in the saved
        // picture.
        made->set_position({24.0 + 24.0 * i, 24.0});
        made->set_meta(ItemsContainerBox::kItemsMeta, Value::array({"Hy8Ni:3", "HeoA6"}));
        if (looks[i]) made->set_meta(ItemsContainerBox::kLookMeta, looks[i]);
        boxes.push_back(items->add_child(std::move(made)));
    }
    seconds(0.5);
    picture.draw(*tree, "production_gift_boxes.png");
    for (ItemsContainerBox* b : boxes) EXPECT_GT(drawn_at(b->get_global_position(), 40), 150);
    ScreenPicture closed;
    closed.draw(*tree);
    boxes[0]->interact.emit();
    // Stops 0.05 seconds after the drop moment, so the picture catches the box as it bursts.
    seconds(ItemsContainerBoxController::kDropAt + 0.05);
    picture.draw(*tree, "production_gift_bursting.png");
    EXPECT_GT(changed(closed, boxes[0]->get_global_position(), 60), 50);
}

TEST_F(ProductionGalleryTest, TheDisplayCaseWithAnItem) {
    auto* display = place<DisplayCaseController>(DisplayCaseController::kSceneName, {40.0, 8.0});
    seconds(0.5);
    ScreenPicture empty;
    empty.draw(*tree);
    backpack->add_item(kApple, 1);
    interact(root_of(display));
    click(row(kApple));
    // Hidden before the picture, so the backpack's window cannot be what changed over the case;
    // the counted pixels then belong to the item shown at kIconAt.
    backpack->ui_hide();
    seconds(0.5);
    picture.draw(*tree, "production_display_case.png");
    EXPECT_GT(changed(empty, root_of(display)->get_global_position() + DisplayCaseController::kIconAt, 40), 50);
}

}  // namespace qm::test
