#pragma once
#include "engine/core/Node2D.h"

namespace qm {

class GenericObject;
class LightSource;
class Sprite;
class VisibilityNotifier2D;

// An outdoor lamp (the lantern, the ground lantern and the two street lamps): lit from dusk to
// dawn and in the basement's forced night. The glowing core shows whenever it is lit; the light
// itself shines only while the lamp is on screen. The four scenes are built here, each with its
// construction picture.
class LanternController : public Node2D {
public:
    static constexpr const char* kNodeName = "LanternController";
    static constexpr const char* kSheet = "assets/constructions.png";
    static constexpr const char* kCoreSheet = "assets/objects/lantern_core.png";
    static constexpr int kSheetColumns = 8;
    static constexpr int kSheetRows = 24;
    static constexpr double kFrameSide = 16.0;

    // One lamp: scene and node name, construction id, its picture (a frame, or a region of
    // the construction sheet) and where its flame sits above its cell's centre.
    struct Kind {
        const char* scene;
        const char* name;
        const char* construction_id;
        int frame;  // -1: the region of the construction sheet
        Vector2 core;
    };
    static const Kind kKinds[4];

    LanternController();

    static void register_scenes();

    void _ready() override;

    bool forced_nighttime = false;

    void switch_on();
    void switch_off();
    bool is_daytime() const;

    void _on_DayCycle_evening();
    void _on_DayCycle_morning();
    void _on_DayCycle_force_nightlight();
    void _on_DayCycle_cancel_force_nightlight();
    void _on_Lantern_destroyed();
    void _on_screen_entered();
    void _on_screen_exited();

    LightSource* get_light() const { return light_; }
    Sprite* get_core() const { return core_; }
    Sprite* get_sprite() const { return sprite_; }
    VisibilityNotifier2D* get_notifier() const { return notifier_; }

private:
    GenericObject* root() const;

    Sprite* sprite_ = nullptr;
    LightSource* light_ = nullptr;
    Sprite* core_ = nullptr;
    VisibilityNotifier2D* notifier_ = nullptr;
};

}  // namespace qm
