/*
 * Checks the pet that walks with the player, from both ends. The controller half sets a pet id,
 * which gives the bonus at once, and then spawns the matching scene into the level's item
 * container. The other half takes a spawned pet and moves it, the player or the target cell by
 * hand, runs a frame or more, and reads its state and timers. Old pets leave over a short despawn
 * time, so counts must either skip the leaving ones or wait that time out.
 */
#include <gtest/gtest.h>

#include "Actor/Pet.h"
#include "Actor/PetScenes.h"
#include "Actor/PlayerPetController.h"
#include "PlayerFixture.h"
#include "Weather/Weather.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/input/InputEventAction.h"

namespace qm::test {

// The player with the pet scenes, a still clock and the weather.
class PetFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        pet_scenes::register_scenes();
        weather = add(std::make_unique<Weather>());
        controller = player->get_pet_controller();
    }
    // Setting the id and placing the pet are separate steps, and a frame passes before the pet is
    // read back. The pointer is not owned: the pet is a child of the items node, and the next call
    // replaces it.
    Pet* worn(const std::string& id) {
        controller->set_pet_id(id);
        controller->spawn_pet();
        frame();
        return controller->get_current_pet();
    }
    // A replaced pet can stay a child of the container while it despawns or waits for deletion, so
    // those are left out. What remains is the pets that are there to stay.
    std::vector<Pet*> pets() const {
        std::vector<Pet*> out;
        for (Node* child : items->get_children()) {
            if (auto* p = dynamic_cast<Pet*>(child); p && !p->is_queued_for_deletion() && !p->is_despawning()) out.push_back(p);
        }
        return out;
    }

    Weather* weather = nullptr;
    PlayerPetController* controller = nullptr;
};

class PlayerPetControllerTest : public PetFixture {};

TEST_F(PlayerPetControllerTest, EachIdPlacesItsSceneBesideThePlayer) {
    struct Case {
        const char* id;
        const char* scene;
        bool hops;
    };
    // The last row is an id with no scene of its own; it falls back to the plain pet.
    const Case cases[] = {{"0MPiR", "src/Actor/Pet", false},     {"u1nQK", "src/Actor/Froggy", true},
                          {"Z8mxQ", "src/Actor/Slimy", true},    {"zKwXj", "src/Actor/Leafy", false},
                          {"hVq-m", "src/Actor/Buzz", false},    {"nope!", "src/Actor/Pet", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(pet_scenes::scene_for(c.id), c.scene);
        Pet* pet = worn(c.id);
        ASSERT_NE(pet, nullptr);
        EXPECT_EQ(pet->get_scene_file(), c.scene);
        EXPECT_EQ(pet->one_step_walk, c.hops);
        EXPECT_EQ(pet->get_parent(), items);
        // The comparison is exact although worn has already run a frame, so a new pet must not
        // move during its first frame.
        EXPECT_EQ(pet->get_global_position(), (player->get_global_position() - Vector2{PlayerPetController::kSpawnLeft, 0.0}));
        EXPECT_EQ(pets().size(), 1u) << "the old pet went";
    }
    controller->set_pet_id("");
    controller->spawn_pet();
    seconds(Pet::kDespawnSeconds + 0.1);
    EXPECT_TRUE(pets().empty());
    EXPECT_EQ(controller->get_current_pet(), nullptr);
}

TEST_F(PlayerPetControllerTest, TheBonusFollowsTheIdAndTheSameIdAgainShowsItsNoticeAgain) {
    // The speed is compared with this starting value, so each bonus shows as a difference: 0.1 for
    // the first id, still 0.1 and not 0.2 when it is set twice, and 0.15 for the last.
    const double base = modifiers->player_speed;
    controller->set_pet_id("u1nQK");
    EXPECT_NEAR(modifiers->player_speed, base + 0.1, 1e-9);
    controller->set_pet_id("u1nQK");
    EXPECT_NEAR(modifiers->player_speed, base + 0.1, 1e-9) << "taken back, then given anew";
    EXPECT_EQ(modifiers->notification_queue.size(), 1u) << "its notice once more, after the first";
    EXPECT_EQ(modifiers->modifiers, std::vector<std::string>{"u1nQK"});
    controller->set_pet_id("");
    EXPECT_NEAR(modifiers->player_speed, base, 1e-9);
    EXPECT_TRUE(modifiers->modifiers.empty());
    // Without the pet in the level the bonus still holds.
    controller->set_pet_id("w6cus");
    EXPECT_EQ(controller->get_current_pet(), nullptr);
    EXPECT_NEAR(modifiers->player_speed, base + 0.15, 1e-9);
}

TEST_F(PlayerPetControllerTest, TwoSpawnsInOneFrameLeaveOnePetAndNoContainerNone) {
    controller->set_pet_id("0MPiR");
    controller->spawn_pet();
    controller->spawn_pet();
    frame();
    EXPECT_EQ(pets().size(), 1u);
    // The container is found through this group. Without it a spawn still sends the old pet away
    // but places no new one, and the current pet becomes null.
    items->remove_from_group("LevelItemsContainer");
    controller->spawn_pet();
    seconds(Pet::kDespawnSeconds + 0.1);
    EXPECT_TRUE(pets().empty());
    EXPECT_EQ(controller->get_current_pet(), nullptr);
}

class PetTest : public PetFixture {};

TEST_F(PetTest, FollowsBeyondTwentyFourAndJumpsOnlyBeyondSixtyFour) {
    Pet* pet = worn("0MPiR");
    seconds(0.5);
    const Vector2 me = player->get_global_position();
    struct Case {
        double distance;
        Pet::State state;
    };
    // Both limits belong to the nearer side: at exactly 24 px the pet stays idle and at exactly 64
    // px it still walks. At 64.5 px it jumps to the player and is idle again within the same
    // frame.
    for (const Case c : {Case{24.0, Pet::IDLE}, Case{40.0, Pet::FOLLOW}, Case{64.0, Pet::FOLLOW}, Case{64.5, Pet::IDLE}}) {
        SCOPED_TRACE(c.distance);
        // State and speed left over from the row before would otherwise carry into this one.
        pet->set_state(Pet::IDLE);
        pet->velocity = {};
        pet->set_global_position(me + Vector2{-c.distance, 0.0});
        frame();
        EXPECT_EQ(pet->state, c.state);
        if (c.distance > pet->teleport_distance) {
            EXPECT_EQ(pet->get_global_position(), (me + Vector2{Pet::kTeleportRight, 0.0})) << "jumped beside the player";
        } else if (c.state == Pet::FOLLOW) {
            // From 64 px the pet has 38 px to go to be within 26 px. At 60 px a second, with a
            // short run-up, that takes under a second, so 2 s is ample.
            seconds(2.0);
            EXPECT_LE(pet->get_global_position().distance_to(me), pet->follow_distance + 2.0);
        }
    }
    EXPECT_EQ(pet->speed, 60.0);
    EXPECT_EQ(pet->acceleration, 300.0);
    EXPECT_EQ(pet->decceleration, 200.0);
}

TEST_F(PetTest, SleepsBesideThePlayerEvenFromFarAwayAndWakesWithIt) {
    Pet* pet = worn("0MPiR");
    // 300 px is far past the jump distance, so the pet has to be brought over as well as put to
    // sleep.
    pet->set_global_position(player->get_global_position() + Vector2{300.0, 0.0});
    player->sleeping = true;
    // Two frames are allowed, as the jump and the sleep need not happen in the same one.
    frame();
    frame();
    EXPECT_EQ(pet->state, Pet::SLEEP);
    EXPECT_LE(pet->get_global_position().distance_to(player->get_global_position()), Pet::kTeleportRight + 0.5);
    EXPECT_EQ(pet->get_animation_player()->get_assigned_animation(), "sleep");
    player->sleeping = false;
    frame();
    EXPECT_EQ(pet->state, Pet::IDLE);
}

TEST_F(PetTest, PettingNeedsBareHandsItsOwnCellAndWaitsOutTheCooldown) {
    Pet* pet = worn("0MPiR");
    seconds(0.2);
    pet->set_global_position({40.0, 40.0});
    // Cells are 16 px wide, so a centre at x 40 gives 40 / 16 = 2.5 and cell 2; floor keeps this
    // right for negative positions too. The centre is read at each call because the pet may have
    // moved since the last one.
    auto target_pet = [&] {
        const Vector2 at = pet->get_center_position()->get_global_position();
        utils->target_cell = {std::floor(at.x / 16.0), std::floor(at.y / 16.0)};
    };
    struct Case {
        const char* what;
        int tool;
        bool on_cell;
        bool loves;
    };
    // The row that succeeds has to come last: it starts the cooldown, and every row is judged by
    // whether that timer runs.
    const Case cases[] = {{"a hoe in hand", ToolMenu::HOE, true, false},
                          {"another cell", ToolMenu::kHand, false, false},
                          {"bare hands on its cell", ToolMenu::kHand, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tools->active_tool = c.tool;
        if (c.on_cell) {
            target_pet();
        } else {
            utils->target_cell = {100.0, 100.0};
        }
        InputEventAction press_event("ui_interact", true);
        pet->_unhandled_input(press_event);
        EXPECT_EQ(!pet->get_pet_cooldown()->is_stopped(), c.loves);
    }
    // Within the cooldown a second petting does nothing.
    const double left = pet->get_pet_cooldown()->get_time_left();
    InputEventAction again("ui_click", true);
    // A frame must pass so that the time left can drop. Had the second petting restarted the
    // timer, the time left would not be below the value read before.
    frame();
    target_pet();
    pet->_unhandled_input(again);
    EXPECT_LT(pet->get_pet_cooldown()->get_time_left(), left);
}

TEST_F(PetTest, EmoteDrawsFollowTheirBands) {
    struct Case {
        int draw;
        bool clear;
        const char* emote;
    };
    // The rows sit on the edges of the bands: 0 to 19 sings, 20 to 24 is sleepy, 25 to 59 depends
    // on the sky, and 60 to 99 is love. Only the middle band looks at the clear flag, so a draw of
    // 25 gives sun or puzzled.
    const Case cases[] = {{0, true, "sing"},    {19, true, "sing"},   {20, true, "sleepy"}, {24, false, "sleepy"},
                          {25, true, "sun"},    {59, true, "sun"},    {25, false, "puzzled"}, {59, false, "puzzled"},
                          {60, true, "love"},   {99, false, "love"}};
    for (const Case& c : cases) EXPECT_STREQ(Pet::emote_for(c.draw, c.clear), c.emote) << c.draw << " " << c.clear;
    Pet* pet = worn("0MPiR");
    // The 0.1 s leaves room for the frame that ran since the pet appeared. After the direct call
    // below no frame runs, so those bounds need no slack.
    EXPECT_GE(pet->get_emote_timer()->get_time_left(), Pet::kFirstEmoteLeast - 0.1);
    pet->show_random_emote();
    EXPECT_GE(pet->get_emote_timer()->get_time_left(), Pet::kEmoteLeast);
    EXPECT_LE(pet->get_emote_timer()->get_time_left(), Pet::kEmoteMost);
}

}  // namespace qm::test
