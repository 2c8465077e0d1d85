/*
 * Registers the cactus scene with its sheet, looks, anchor and bit colour; the cutting comes from
 * the base class, which receives the cactus item id.
 */
#include "Objects/CactusController.h"

#include "Objects/GenericObject.h"
#include "Utils/ItemIds.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

namespace {
constexpr const char* kSheet = "assets/objects/cactus.png";
constexpr int kLooks = 2;
constexpr Vector2 kSheetAnchor{16.0, 26.0};
// The colour of the bits it bursts into.
constexpr Color kBits{0x3e / 255.0, 0x7d / 255.0, 0x47 / 255.0};  // the palette's leaf
}  // namespace

CactusController::CactusController() : OneStrokeController("CactusController", ItemIds::cactus_id) {}

void CactusController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] { return make_scene("Cactus", kGroup, kSheet, kLooks, kSheetAnchor, kBits, std::make_unique<CactusController>()); },
        true);
}

}  // namespace qm
