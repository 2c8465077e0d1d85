#pragma once
#include "Objects/GenericObject.h"

namespace qm {

// The gift box: a world object holding reward strings in its metadata "contained_items" and
// its wrapping ("pink" or "blue") in "giftbox"; without one it is a plain crate. Its
// controller opens it.
class ItemsContainerBox : public GenericObject {
public:
    static constexpr const char* kSceneName = "src/Objects/ItemsContainerBox";
    static constexpr const char* kItemsMeta = "contained_items";
    static constexpr const char* kLookMeta = "giftbox";
    static constexpr const char* kSheet = "assets/objects/giftbox.png";
    // The sheet: the pink wrapping, the blue one, the plain crate.
    static constexpr int kLookFrames = 3;
    static constexpr int kPinkFrame = 0;
    static constexpr int kBlueFrame = 1;
    static constexpr int kPlainFrame = 2;

    ItemsContainerBox();

    // Registers the scene under kSceneName (its records are saved with the level).
    static void register_scene();
};

}  // namespace qm
