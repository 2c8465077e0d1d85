// Pictures of crafting and trade at 1280 x 720 through the player's camera, as the game shows
// them: the dresser's slots over the backpack with a hat worn. Each is saved in the build
// folder ("trade_*.png") and checked on its pixels.
#include "../Objects/ProductionFixture.h"
#include "ScreenPicture.h"
#include "Actor/PlayerCosmetics.h"
#include "Objects/DresserController.h"
#include "UI/DresserInventory.h"
#include "UI/Settings.h"
#include "UI/SlotGridCell.h"
#include "engine/render/Camera2D.h"

namespace qm::test {

class TradeGalleryTest : public ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        camera = player->get_camera();
        camera->make_current();
        camera->set_zoom({Settings::zoom_default, Settings::zoom_default});
        ASSERT_TRUE(picture.valid());
    }
    int drawn_at(const Vector2& world, int side) const {
        const Vector2 p = camera->world_to_screen(world);
        return picture.not_ground(static_cast<int>(p.x) - side / 2, static_cast<int>(p.y) - side / 2, side, side);
    }

    Camera2D* camera = nullptr;
    ScreenPicture picture;
};

TEST_F(TradeGalleryTest, TheDresserOverTheBackpackWithAHatWorn) {
    DresserController::register_scene();
    auto* dresser = place<DresserController>(DresserController::kSceneName, {8.0, -24.0});
    backpack->add_item("IpA58", 1);
    backpack->add_item("sy1dS", 1);
    backpack->add_item(kStone, 5);
    root_of(dresser)->interact.emit();
    seconds(SlotGridController::kInteractCooldownSeconds + 0.05);
    click(row("IpA58"));
    seconds(1.0);
    picture.draw(*tree, "trade_dresser.png");
    DresserInventory* grid = dresser->get_inventory();
    // Each of the four cells is drawn where it stands, the worn hat among them.
    for (SlotGridCell* cell : grid->get_cells()) {
        const Vector2 centre = cell->get_global_position() + Vector2{SlotGridCell::kCellSize / 2.0, SlotGridCell::kCellSize / 2.0};
        EXPECT_GT(drawn_at(centre, 40), 400) << cell->get_name();
    }
    EXPECT_EQ(player->get_cosmetics()->hat_id, "IpA58");
}

}  // namespace qm::test
