#include <gtest/gtest.h>

#include "../UI/ScreenPicture.h"
#include "Actor/NPCHearts.h"
#include "Actor/NPCReaction.h"
#include "Actor/PlayerCamera.h"
#include "ZuroFixture.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {

// Pictures of the companion in the build folder: zuro_room.png (her room, hearts popping and a
// reaction), zuro_exclamation.png, zuro_watering.png, zuro_singing.png and her longest line in
// two long languages, zuro_line_de.png and zuro_line_ru.png.
class ZuroGalleryTest : public ZuroFixture {
protected:
    void SetUp() override {
        ZuroFixture::SetUp();
        meet(NPC::kFriendshipFactor * 2.0 * 3.0);
        player->get_camera()->make_current();
    }
    // The view over `where`, with the player standing aside.
    void look_at(const Vector2& where) {
        player->set_global_position(where + Vector2{-40.0, 10.0});
        player->get_camera()->set_global_position(where);
        frames(2);
    }
    void picture(const std::string& file) {
        ScreenPicture screen;
        ASSERT_TRUE(screen.valid());
        screen.draw(*tree, file);
        EXPECT_GT(screen.not_ground(0, 0, 1280, 720), 1000) << file;
    }
    void room_look() {
        clock->enter_basement();
        look_at(zuro->get_global_position());
        story->cutscene = true;  // she stands for her picture
    }
};

TEST_F(ZuroGalleryTest, HerRoomWithHeartsAndAReaction) {
    room_look();
    zuro->add_friendship_points(10.0);
    seconds(0.35);
    EXPECT_TRUE(zuro->get_reaction()->is_visible());
    EXPECT_GT(zuro->get_hearts()->get_modulate().a, 0.9);
    picture("zuro_room.png");
}

TEST_F(ZuroGalleryTest, HerExclamation) {
    room_look();
    zuro->add_quest("zuro_report");
    seconds(0.6);
    picture("zuro_exclamation.png");
}

TEST_F(ZuroGalleryTest, WateringAndSinging) {
    clock->exit_basement();
    const Vector2i cell{2, 2};
    till(cell);
    ASSERT_NE(plant("seedA", cell), nullptr);
    for (const auto& [entry, file] : {std::pair{"water", "zuro_watering.png"}, std::pair{"sing", "zuro_singing.png"}}) {
        look_at({cell.x * 16.0 + 8.0, cell.y * 16.0 + 8.0});
        board->daily_tasks = {entry};
        controller->get_actions()->cancel();
        seconds(ZuroController::kTeleportSeconds * 2 + 0.2);
        picture(file);
        seconds(ZuroController::kTeleportSeconds * 2 + ZuroController::kSingSeconds);
    }
}

// Her longest hint, typed out in German and Russian, fits her talk's box.
TEST_F(ZuroGalleryTest, HerLongestLineInLongLanguages) {
    TranslationServer::load_game_translations();
    room_look();
    for (const char* locale : {"de", "ru"}) {
        SCOPED_TRACE(locale);
        TranslationServer::set_locale(locale);
        story->start_timeline("zuro_hint_watering");
        seconds(4.0);
        DialogueBox* box = story->current_dialog();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->get_page_count(), 1u) << "one page";
        EXPECT_FALSE(box->is_typing());
        picture(std::string("zuro_line_") + locale + ".png");
        play_dialogues();
    }
    // Later tests read the keys themselves.
    TranslationServer::clear();
}

}  // namespace qm::test
