/*
 * Checks that the camera takes the stored zoom as soon as it is added, then eases toward the value
 * sent by the settings' signal.
 */
#include "Actor/PlayerCamera.h"

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "Utils/Singleton.h"

namespace qm::test {

class PlayerCameraTest : public PlayerFixture {};

TEST_F(PlayerCameraTest, TheViewStartsAtTheSettingsZoomAndEasesToANewOne) {
    auto* settings = singleton<Settings>();
    settings->settings_data["camera_zoom"] = 0.2;
    auto* camera = level->add_child(std::make_unique<PlayerCamera>());
    EXPECT_EQ(camera->get_zoom(), Vector2(0.2, 0.2));
    settings->camera_zoom_changed.emit(0.3);
    frame();
    EXPECT_GT(camera->get_zoom().x, 0.2);
    EXPECT_LT(camera->get_zoom().x, 0.3);
    EXPECT_EQ(camera->get_zoom().x, camera->get_zoom().y);
    // Eased out: well past half way at half time.
    seconds(PlayerCamera::kZoomTweenSeconds / 2.0 - kFrame);
    // The earlier frame and this wait add up to half the tween; a linear one would stand near
    // 0.25.
    EXPECT_GT(camera->get_zoom().x, 0.27);
    seconds(PlayerCamera::kZoomTweenSeconds / 2.0 + kFrame);
    EXPECT_DOUBLE_EQ(camera->get_zoom().x, 0.3);
    EXPECT_DOUBLE_EQ(camera->get_zoom().y, 0.3);
}

}  // namespace qm::test
