#pragma once
#include <gtest/gtest.h>

#include "../UI/ScreenPicture.h"
#include "Objects/CraftingBenchController.h"
#include "ProductionFixture.h"
#include "UI/Settings.h"
#include "engine/render/Camera2D.h"

namespace qm::test {

// The production fixture seen through the player's camera at the game's default zoom, with a
// picture of the screen to draw and save.
class ProductionPictureFixture : public ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        camera = player->get_camera();
        camera->make_current();
        camera->set_zoom({Settings::zoom_default, Settings::zoom_default});
        ASSERT_TRUE(picture.valid());
    }
    // Drawn pixels in a box of `side` screen pixels around a world point.
    int drawn_at(const Vector2& world, int side) const {
        const Vector2 p = camera->world_to_screen(world);
        return picture.not_ground(static_cast<int>(p.x) - side / 2, static_cast<int>(p.y) - side / 2, side, side);
    }

    // A crafting bench above the player, crafting learned, and the clothesline's materials (4
    // wood, 2 of "Wi-oZ" and 2 of "FXs4b" a piece) in the backpack: wood for three, one short.
    CraftingBenchController* place_stocked_crafting_bench() {
        CraftingBenchController::register_scene();
        story->crafting_learned = true;
        auto* bench = place<CraftingBenchController>(CraftingBenchController::kSceneName, {8.0, -24.0});
        backpack->add_item("8c-jn", 12);
        backpack->add_item("Wi-oZ", 6);
        backpack->add_item("FXs4b", 5);
        return bench;
    }

    Camera2D* camera = nullptr;
    ScreenPicture picture;
};

}  // namespace qm::test
