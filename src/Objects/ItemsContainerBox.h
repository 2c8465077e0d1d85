#pragma once
#include "Objects/GenericObject.h"

namespace qm {

// The gift box: a world object holding reward strings in its metadata "contained_items" and
// its look ("pink" or "blue") in "giftbox". Its controller opens it.
class ItemsContainerBox : public GenericObject {
public:
    static constexpr const char* kSceneName = "src/Objects/ItemsContainerBox";
    static constexpr const char* kItemsMeta = "contained_items";
    static constexpr const char* kLookMeta = "giftbox";
    static constexpr const char* kSheet = "assets/objects/giftbox.png";

    ItemsContainerBox();

    // Registers the scene under kSceneName (its records are saved with the level).
    static void register_scene();
};

}  // namespace qm
