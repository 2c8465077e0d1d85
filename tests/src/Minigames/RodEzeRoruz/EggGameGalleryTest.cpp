#include <gtest/gtest.h>

#include "../../UI/ScreenPicture.h"
#include "EggGameFixture.h"
#include "engine/gui/LabelControl.h"
#include "engine/render/Sprite.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

// The egg game as the player sees it, saved as egg_game_*.png in the build folder: in play,
// both broken eggs, the game over with its hint, and the exit question in a long language.
class EggGameGalleryTest : public EggGameFixture {
protected:
    void SetUp() override {
        EggGameFixture::SetUp();
        TranslationServer::load_game_translations();
        TranslationServer::set_locale("en");
    }
    void TearDown() override {
        TranslationServer::set_locale("en");
        EggGameFixture::TearDown();
    }
    // Whether the screen point shows something other than the colour of the given pixel.
    static bool differs(const ScreenPicture& a, const ScreenPicture& b, int x, int y) {
        const Color ca = a.at(x, y), cb = b.at(x, y);
        return std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b) > 0.1;
    }
};

TEST_F(EggGameGalleryTest, PlayBrokenEggsGameOverAndTheQuestion) {
    ScreenPicture before;
    ScreenPicture after;
    ASSERT_TRUE(before.valid());
    frame();
    // Play: an egg on each side on its way down, the basket to the top left.
    dice->wholes = {0, 0, 99, 1};
    game->_on_NextEggTimer_timeout();
    game->_on_NextEggTimer_timeout();
    game->move.emit("top_left");
    run(0.7);
    before.draw(*tree, "egg_game_play.png");
    EXPECT_GT(before.not_ground(0, 0, 1280, 720), 1280 * 700) << "the stage covers the screen";
    // A miss on each side.
    game->_on_egg_missed(nullptr, "left");
    game->_on_egg_missed(nullptr, "right");
    frame();
    after.draw(*tree, "egg_game_broken.png");
    const Vector2 left = game->get_broken(false)->get_global_position();
    const Vector2 right = game->get_broken(true)->get_global_position();
    EXPECT_TRUE(differs(before, after, static_cast<int>(left.x), static_cast<int>(left.y) - 12));
    EXPECT_TRUE(differs(before, after, static_cast<int>(right.x), static_cast<int>(right.y) - 12));
    // Game over, and once the score has been read the hint to go home.
    game->score = 57;
    lose_all_lives();
    run(RodEzeRoruzMinigame::kGameOverSeconds + 0.1);
    ASSERT_TRUE(minigame->get_back_hint()->is_visible());
    before.draw(*tree, "egg_game_over.png");
    EXPECT_EQ(game->get_game_over_label()->get_text(), "MINIGAME_EGGS_GAME_OVER");
    // The exit question, in German.
    TranslationServer::set_locale("de");
    minigame->exit_mode();
    run(0.5);
    ASSERT_NE(question(), nullptr);
    after.draw(*tree, "egg_game_question_de.png");
    EXPECT_TRUE(differs(before, after, 640, 360)) << "the box is over the middle of the screen";
}

}  // namespace
}  // namespace qm::test
