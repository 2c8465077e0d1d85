// The farm animals on a real island, as a player sees them: the developer's farm yard
// ("custom/debug/farm_animals") builds a coop and a barn by the house of the new island; the
// pictures show both yards at noon (a chick hatching, hens, eggs, the milk bubble) and asleep
// at night, the pet following and asleep beside the sleeping player, bees in flight and
// crickets glowing, one hopping away. Headless it saves animals_gallery_<scene>.png in the
// build folder and checks that the animals are drawn.
#include <gtest/gtest.h>

#include <string>

#include "../ServicesFixture.h"
#include "Actor/Bee.h"
#include "Actor/Chicken.h"
#include "Actor/ChickenBaby.h"
#include "Actor/ChickenEgg.h"
#include "Actor/Cow.h"
#include "Actor/Cricket.h"
#include "Actor/Pet.h"
#include "Actor/Player.h"
#include "Actor/PlayerPetController.h"
#include "GameBoot.h"
#include "Level/Crickets.h"
#include "Level/DayCycle.h"
#include "Level/FarmAnimalsDebugYard.h"
#include "Level/LevelGenerator.h"
#include "Objects/ChickenHouseController.h"
#include "Objects/CowHouseController.h"
#include "Objects/GenericObject.h"
#include "UI/Settings.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/app/Application.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Texture.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

class AnimalsGallery : public ServicesFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        ServicesFixture::SetUp();
        tree.reset();
        AppOptions options;
        options.headless = true;
        options.user_dir = dir.path();
        options.debug = true;
        ProjectSettings::set_debug_build(true);
        ProjectSettings::set("custom/debug/skip_menus", true);
        ProjectSettings::set("custom/debug/story_disabled", true);
        ProjectSettings::set(FarmAnimalsDebugYard::kSetting, true);
        app = std::make_unique<Application>(options);
        boot_game(*app);
        // The animals are the subject: no welcome panel pausing the island.
        if (auto* settings = dynamic_cast<Settings*>(app->tree().get_singleton(Settings::kName))) {
            settings->settings_data["tutorials"] = false;
        }
        for (int i = 0; i < 60 * 30 && !level; ++i) {
            app->run_frame(kFrame);
            auto* l = dynamic_cast<LevelGenerator*>(app->tree().get_first_node_in_group(LevelGenerator::kGroup));
            if (l && !l->is_loading()) level = l;
        }
        ASSERT_NE(level, nullptr);
        player = dynamic_cast<Player*>(app->tree().get_first_node_in_group(Player::kGroup));
        ASSERT_NE(player, nullptr);
        for (Node* n : app->tree().get_nodes_in_group(GenericObject::kGroup)) {
            if (n->get_scene_file() == ChickenHouseController::kSceneName) coop = n->get_node_as<ChickenHouseController>("ChickenHouseController");
            if (n->get_scene_file() == CowHouseController::kSceneName) barn = n->get_node_as<CowHouseController>("CowHouseController");
        }
        clock = singleton<DayCycle>();
    }
    void TearDown() override {
        app.reset();
        // The boot loaded the game's catalogues: later tests read bare keys.
        TranslationServer::clear();
        ServicesFixture::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app->run_frame(kFrame);
    }
    template <typename T>
    int count() {
        int n = 0;
        for (Node* node : app->tree().get_nodes_in_group("LevelItemsContainer")) {
            for (Node* child : node->get_children()) n += dynamic_cast<T*>(child) ? 1 : 0;
        }
        return n;
    }
    // Runs `wait` frames and saves the picture.
    std::shared_ptr<Texture> shoot(const std::string& scene, int wait = 30) {
        frames(wait);
        const std::string file = std::string(QUILLMOOR_BUILD_DIR) + "/animals_gallery_" + scene + ".png";
        EXPECT_TRUE(app->save_screenshot(file)) << scene;
        return Texture::load(file);
    }
    // Stands the player beside a yard, the camera on the house's foot, so house and yard show.
    // The barn stands taller: its milk bubble shows with the camera higher.
    void look_at(const Vector2& yard, double up = 34.0) { player->set_global_position(yard + Vector2{56.0, -up}); }

    std::unique_ptr<Application> app;
    LevelGenerator* level = nullptr;
    Player* player = nullptr;
    ChickenHouseController* coop = nullptr;
    CowHouseController* barn = nullptr;
    DayCycle* clock = nullptr;
};

TEST_F(AnimalsGallery, BothYardsByDayAndNightThePetBeesAndCrickets) {
    ASSERT_NE(coop, nullptr) << "the debug yard built a coop";
    ASSERT_NE(barn, nullptr) << "and a barn";
    clock->set_day_position(12.0);
    // The drifting clouds' shade aside, so the animals show plainly.
    for (Node* cloud : app->tree().get_nodes_in_group("Clouds")) {
        if (auto* layer = dynamic_cast<CanvasItem*>(cloud)) layer->hide();
    }
    const Vector2 coop_yard = coop->get_walk_area().center();
    const Vector2 barn_yard = barn->get_walk_area().center();
    // The starting chick comes after a second and hatches in front of the coop.
    look_at(coop_yard);
    frames(70);
    ASSERT_EQ(count<ChickenBaby>(), 1);
    // Two hens and some eggs besides.
    coop->chickens_amount = 2;
    coop->chicks_amount = 1;
    coop->spawn_chicken(coop->spawn_point() + Vector2{-12.0, 0.0});
    coop->spawn_chicken(coop->spawn_point() + Vector2{14.0, 4.0});
    for (const double dx : {-6.0, 2.0, 10.0}) coop->spawn_egg(coop_yard + Vector2{dx, 8.0}, 35);
    frames(1);
    shoot("coop_noon", 20);
    EXPECT_EQ(count<ChickenEgg>(), 3);

    look_at(barn_yard, 64.0);
    barn->cows_amount = 1;
    barn->spawn_cow(barn->spawn_point() + Vector2{-16.0, 0.0});
    barn->production_count = 2;
    barn->show_notification();
    shoot("barn_noon", 60);

    clock->set_day_position(22.0);
    frames(60 * 4);
    for (Node* node : app->tree().get_nodes_in_group(Chicken::kGroup)) EXPECT_TRUE(dynamic_cast<FarmAnimal*>(node)->resting);
    look_at(coop_yard);
    shoot("coop_night");
    look_at(barn_yard, 64.0);
    shoot("barn_night");

    clock->set_day_position(12.0);
    player->get_pet_controller()->set_pet_id("0MPiR");
    player->get_pet_controller()->spawn_pet();
    player->set_global_position(coop_yard + Vector2{-10.0, 0.0});
    frames(5);
    Pet* pet = player->get_pet_controller()->get_current_pet();
    ASSERT_NE(pet, nullptr);
    const Vector2 walk_from = player->get_global_position();
    player->set_global_position(walk_from + Vector2{50.0, 0.0});
    shoot("pet_following", 10);
    EXPECT_EQ(pet->state, Pet::FOLLOW);
    clock->set_day_position(22.0);
    player->enter_sleeping();
    shoot("pet_asleep", 60);
    EXPECT_EQ(pet->state, Pet::SLEEP);
    player->exit_sleeping();

    clock->set_day_position(12.0);
    Node* items = app->tree().get_first_node_in_group("LevelItemsContainer");
    for (int i = 0; i < 6; ++i) {
        auto bee = SceneRegistry::instance_as<Bee>(Bee::kSceneName);
        bee->force_fly_state = true;
        bee->set_position(player->get_global_position() + Vector2{-40.0 + i * 16.0, -20.0 + (i % 2) * 10.0});
        items->add_child(std::move(bee));
    }
    shoot("bees", 40);
    EXPECT_GE(static_cast<int>(app->tree().get_nodes_in_group(Bee::kFlyingGroup).size()), 6);

    clock->set_day_position(23.0);
    level->crickets()->spawn_crickets();
    Node* tree_node = app->tree().get_first_node_in_group(Crickets::kTreeGroup);
    ASSERT_NE(tree_node, nullptr);
    player->set_global_position(dynamic_cast<Node2D*>(tree_node)->get_global_position() + Vector2{30.0, 10.0});
    shoot("crickets", 90);
    for (Node* node : app->tree().get_nodes_in_group(Cricket::kGroup)) {
        auto* cricket = dynamic_cast<Cricket*>(node);
        if (cricket && cricket->active) {
            cricket->flee({1.0, 0.0});
            break;
        }
    }
    shoot("cricket_hop", 8);
}

}  // namespace
}  // namespace qm::test
