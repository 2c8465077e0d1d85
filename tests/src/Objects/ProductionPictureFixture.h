#pragma once
#include <gtest/gtest.h>

#include "../UI/ScreenPicture.h"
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

    Camera2D* camera = nullptr;
    ScreenPicture picture;
};

}  // namespace qm::test
