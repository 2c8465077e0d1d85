#pragma once
#include <string>

#include "Level/SkyParticipants.h"
#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {

class AudioStreamPlayer2D;
class GenericObject;
class IndoorLight;
class Sprite;
class Timer;

// The table lamp by the house's back wall: at night a press switches the house light off or
// on again; each evening switches it back on. The scene `HouseLightTable` (a world object in
// "HouseLight") is built here.
class HouseLightTableController : public Node, public HouseLightSwitch {
public:
    static constexpr const char* kSceneName = "src/Objects/HouseLightTable";
    static constexpr const char* kNodeName = "HouseLightTableController";
    static constexpr const char* kGroup = "HouseLight";
    static constexpr const char* kSheet = "assets/objects/table_lamp.png";
    static constexpr int kDarkFrame = 0;
    static constexpr int kLitFrame = 1;
    static constexpr int kSheetColumns = 2;
    static constexpr Vector2 kSpriteOffset{0.0, -4.0};
    static constexpr double kSwitchCooldownSeconds = 0.5;
    static constexpr const char* kSwitchSound = "assets/sounds/world/lamp_switch.wav";

    HouseLightTableController();

    static void register_scene();

    void _ready() override;
    void _process(double delta) override;

    // The path of the house light from this controller.
    std::string light_path;

    void _on_HouseLightTable_interact();
    void enable_light() override;

    IndoorLight* light() const;
    Timer* get_cooldown() const { return cooldown_; }

private:
    GenericObject* root() const;

    Timer* cooldown_ = nullptr;
    AudioStreamPlayer2D* switch_sound_ = nullptr;
};

}  // namespace qm
