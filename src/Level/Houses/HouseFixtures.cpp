/*
 * Builds one house fixture for a given node name. Some names map straight to a class or builder,
 * others go through the scene registry, and whatever yields nothing there ends as an empty
 * placeholder, so the caller gets a node for every name.
 */
#include "Level/Houses/HouseFixtures.h"

#include "Objects/ArcadeMachineController.h"
#include "Objects/BasementEntranceController.h"
#include "Objects/Bed.h"
#include "Objects/Door.h"
#include "Objects/GenericObject.h"
#include "Objects/IndoorLight.h"
#include "Utils/SaveState.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
constexpr double kTile = 16.0;
// Fixture frames are 32 x 32 with the anchor at (16, 24).
constexpr Vector2 kFixtureOffset{0.0, -8.0};

std::unique_ptr<Node> plank_path() {
    auto root = std::make_unique<GenericObject>("PlankPath");
    // The house's record keeps whether the path is gone.
    root->remove_from_group(SaveState::kPersistGroup);
    root->destructable = true;
    root->restore_position = false;
    auto* sprite = root->add_child(std::make_unique<Sprite>("Sprite"));
    sprite->set_texture(TextureCache::instance().get(HouseFixtures::kPlankSheet));
    sprite->set_region_enabled(true);
    // Tile 25 on a sheet of 7 columns is column 4, row 3, so the region starts at pixel (64, 48).
    const int column = HouseFixtures::kPlankTile % HouseFixtures::kPlankSheetColumns;
    const int row = HouseFixtures::kPlankTile / HouseFixtures::kPlankSheetColumns;
    sprite->set_region_rect(Rect2(column * kTile, row * kTile, kTile, kTile));
    // The root owns the sprite as its child; this only hands it the pointer.
    root->set_sprite(sprite);
    return root;
}
}  // namespace

// Frames count along the rows of the 6 by 2 sheet, so 0 to 11 are valid. The offset lifts the
// picture by 8 because the anchor, at 24, lies 8 below the frame's middle at 16.
std::unique_ptr<Sprite> HouseFixtures::fixture_sprite(int frame) {
    auto sprite = std::make_unique<Sprite>("Sprite");
    sprite->set_texture(TextureCache::instance().get(kSheet));
    sprite->set_hframes(kSheetColumns);
    sprite->set_vframes(kSheetRows);
    sprite->set_frame(frame);
    sprite->set_offset(kFixtureOffset);
    return sprite;
}

std::unique_ptr<Node> HouseFixtures::make(const std::string& name) {
    if (name == "Bed") return std::make_unique<Bed>();
    if (name == "Door") return std::make_unique<Door>();
    if (name == "IndoorLight") return std::make_unique<IndoorLight>();
    if (name == "PlankPath") return plank_path();
    const std::pair<const char*, const char*> registered[] = {{"Chest", kChestScene},
                                                              {"MailBox", kMailBoxScene},
                                                              {"Dresser", kDresserScene},
                                                              {"OrderDesk", kOrderDeskScene},
                                                              {"CraftingBench", kCraftingBenchScene}};
    for (const auto& [fixture, scene] : registered) {
        if (name != fixture) continue;
        // A scene that is not registered, or whose factory returns null, is no error: the loop
        // runs out and the name reaches the placeholder at the end.
        if (SceneRegistry::has(scene)) {
            std::unique_ptr<Node> made = SceneRegistry::instance(scene);
            if (made) {
                // The scene's root may carry another name, and HouseStyle::fill finds fixtures by
                // node name.
                made->set_name(name);
                return made;
            }
        }
    }
    if (name == "BasementEntrance") return BasementEntranceController::make_entrance();
    if (name == "ArcadeMachine") return ArcadeMachineController::make_cabinet();
    // A Node2D rather than a bare Node, so that HouseStyle::fill can still give it a position.
    return std::make_unique<Node2D>(name);
}

}  // namespace qm
