#include "Actor/PlayerCosmetics.h"

#include <gtest/gtest.h>

#include "Actor/HatPosition.h"
#include "PlayerFixture.h"
#include "engine/render/Sprite.h"

namespace qm::test {

class PlayerCosmeticsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        cosmetics = player->get_cosmetics();
        anchor = cosmetics->get_hat_position();
        hat = cosmetics->get_hat_sprite();
    }
    // The animations key the anchor every frame; these tests key it themselves.
    void still() { player->get_animation_tree()->set_active(false); }
    PlayerCosmetics* cosmetics = nullptr;
    HatPosition* anchor = nullptr;
    Sprite* hat = nullptr;
};

TEST_F(PlayerCosmeticsTest, AHatIsWornAndAnEmptyIdTakesItOff) {
    player->update_hat(ItemIds::wizard_hat_id);
    EXPECT_EQ(cosmetics->hat_id, ItemIds::wizard_hat_id);
    EXPECT_EQ(player->hat_id, ItemIds::wizard_hat_id);
    EXPECT_TRUE(hat->is_visible());
    EXPECT_NE(hat->get_texture(), nullptr);
    player->update_hat("");
    EXPECT_EQ(cosmetics->hat_id, "");
    EXPECT_EQ(player->hat_id, "");
    EXPECT_FALSE(hat->is_visible());
}

// The frame changes with the direction only; a value that is no single direction keeps it.
TEST_F(PlayerCosmeticsTest, TheHatTurnsWithTheAnchorsDirection) {
    still();
    player->update_hat(ItemIds::wizard_hat_id);
    const struct {
        int direction;
        int frame;
    } cases[] = {{HatPosition::dir_left, 1}, {HatPosition::dir_top, 2}, {HatPosition::dir_right, 3},
                 {3, 3},  // bottom and left at once: kept
                 {HatPosition::dir_bottom, 0}};
    for (const auto& c : cases) {
        anchor->direction = c.direction;
        frame();
        EXPECT_EQ(hat->get_frame(), c.frame) << c.direction;
    }
    anchor->set_position({2.0, -17.0});
    frame();
    EXPECT_EQ(hat->get_position(), Vector2(2.0, -17.0));
}

TEST_F(PlayerCosmeticsTest, ASleepingPlayersHatLiesBesideTheHeadFacingLeft) {
    still();
    player->update_hat(ItemIds::wizard_hat_id);
    anchor->direction = HatPosition::dir_right;
    anchor->set_position({0.0, -19.0});
    frame();
    player->sleeping = true;
    frame();
    EXPECT_EQ(hat->get_position(), PlayerCosmetics::kSleepingHat);
    EXPECT_EQ(hat->get_frame(), 1);
    // Whatever the anchor says meanwhile.
    anchor->direction = HatPosition::dir_top;
    anchor->set_position({5.0, -30.0});
    frame();
    EXPECT_EQ(hat->get_position(), PlayerCosmetics::kSleepingHat);
    EXPECT_EQ(hat->get_frame(), 1);
}

// The walk keys the anchor from the body's descriptor: the hat bobs on the head.
TEST_F(PlayerCosmeticsTest, TheBodysFramesKeyTheAnchor) {
    player->update_hat(ItemIds::wizard_hat_id);
    player->update_blend_position({-1.0, 0.0});
    frames(10);
    EXPECT_EQ(anchor->direction, HatPosition::dir_left);
    EXPECT_EQ(hat->get_frame(), 1);
    EXPECT_LT(anchor->get_position().y, -10.0);
}

}  // namespace qm::test
