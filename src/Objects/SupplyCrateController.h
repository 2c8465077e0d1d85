#pragma once
#include <memory>
#include <string>

#include "Objects/SlotGridController.h"

namespace qm {

class CutsceneTrigger;
class MachineBuilderController;
class Sprite;
class SupplyCrateInventory;

// A supply crate in the basement: its grid takes the bundle's supplies beside the backpack,
// its picture fills up as the requirements are met, and once it is complete it enables the
// trigger of the cutscene that reveals its part of the machine (the final one when it is the
// last crate).
class SupplyCrateController : public SlotGridController {
public:
    static constexpr const char* kGroup = "SupplyCrate";
    static constexpr const char* kNodeName = "SupplyCrateController";
    static constexpr const char* kSceneName = "src/Objects/SupplyCrate";
    static constexpr const char* kSheet = "assets/objects/supply_crates.png";
    static constexpr int kSheetColumns = 4;
    static constexpr int kSheetRows = 4;
    // The sheet's anchor (16, 26) of its 32 x 32 frame.
    static constexpr Vector2 kSpriteOffset{0.0, -10.0};
    // The triggers cover the whole of the crate's interaction area.
    static constexpr Vector2 kTriggerExtents{kAreaRadius + 2.0, kAreaRadius + 2.0};

    SupplyCrateController();
    static void register_scene();
    // A crate on the bundle whose cutscene reveals `part` and hands over `reward`, hidden
    // until the basement is set up.
    static std::unique_ptr<GenericObject> make_crate(const std::string& bundle_id, const std::string& part,
                                                     const std::string& reward);

    int frame_min = 0;
    int frame_max = 3;
    // The frames a bundle's crate fills through.
    static std::pair<int, int> frames_for(const std::string& bundle_id);

    void _ready() override;

    // A crate completed before a save whose part the machine does not show yet: its trigger
    // is enabled again as at its completion.
    void restore_trigger(const MachineBuilderController* machine);
    // Every crate of the level is complete.
    bool all_crates_completed() const;

    SupplyCrateInventory* get_inventory() const { return inventory_; }
    CutsceneTrigger* get_part_trigger() const { return part_trigger_; }
    CutsceneTrigger* get_done_trigger() const { return done_trigger_; }
    Sprite* get_sprite() const { return sprite_; }

private:
    void update_frame();
    void on_completed();
    void enable_trigger();

    SupplyCrateInventory* inventory_ = nullptr;
    CutsceneTrigger* part_trigger_ = nullptr;
    CutsceneTrigger* done_trigger_ = nullptr;
    Sprite* sprite_ = nullptr;
};

}  // namespace qm
