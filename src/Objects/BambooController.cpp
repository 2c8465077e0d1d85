/*
 * Registers the bamboo scene and supplies its picture, group and colour to the shared scene
 * builder; the cutting itself comes from OneStrokeController, which gets only a name and an item
 * id from here.
 */
#include "Objects/BambooController.h"

#include "Objects/GenericObject.h"
#include "Utils/ItemIds.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

namespace {
constexpr const char* kSheet = "assets/objects/bamboo.png";
constexpr int kLooks = 1;
constexpr Vector2 kSheetAnchor{16.0, 40.0};
// The colour of the bits it bursts into.
constexpr Color kBits{0x97 / 255.0, 0xcc / 255.0, 0x5a / 255.0};  // the palette's grass_light
}  // namespace

BambooController::BambooController() : OneStrokeController("BambooController", ItemIds::bamboo_id) {}

void BambooController::register_scene() {
    // The factory makes a new controller on every call, so no two clumps share one.
    SceneRegistry::add(
        kSceneName,
        [] { return make_scene("Bamboo", kGroup, kSheet, kLooks, kSheetAnchor, kBits, std::make_unique<BambooController>()); },
        true);
}

}  // namespace qm
