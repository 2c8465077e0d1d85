/*
 * Checks that the console's link to the real game offers the minigame only once its scene is
 * registered, and that launching it goes through the scene switcher. The trip systems are a
 * recording double, so the player lock can be counted.
 */
#include "Utils/GameConsoleSystems.h"

#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "RecordingTripSystems.h"
#include "Utils/SceneSwitcher.h"

namespace qm::test {
namespace {

class GameConsoleSystemsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        auto systems = std::make_unique<RecordingTripSystems>();
        systems->scenes = {SceneSwitcher::kVuzuZodIrevScene};
        // Taken before the move hands the double to the switcher.
        trip = systems.get();
        switcher = add(std::make_unique<SceneSwitcher>(std::move(systems)));
        console = add(std::make_unique<Node>("DebugConsole"));
    }
    RecordingTripSystems* trip = nullptr;
    SceneSwitcher* switcher = nullptr;
    Node* console = nullptr;
};

TEST_F(GameConsoleSystemsTest, TheArenaLaunchesOnlyWhenTheBuildHasIt) {
    GameConsoleSystems systems(*console);
    EXPECT_FALSE(systems.has_minigame()) << "so the console answers that there is none";
    // A stand-in arena scene for the test.
    SceneRegistry::add(SceneSwitcher::kVuzuZodIrevScene, [] { return std::make_unique<Node>("Arena"); });
    // The same object answers differently now, so the registry is asked at the time of the call.
    ASSERT_TRUE(systems.has_minigame());
    systems.launch_minigame();
    EXPECT_TRUE(switcher->minigame);
    EXPECT_EQ(trip->count("lock_player"), 1);
}

}  // namespace
}  // namespace qm::test
