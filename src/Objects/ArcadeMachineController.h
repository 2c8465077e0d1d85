#pragma once
#include <memory>

#include "engine/core/Node2D.h"
#include "engine/core/WeakRef.h"

namespace qm {

class ExclamationEmote;
class GenericObject;
class Timer;
class Tween;

// The arcade cabinet in the house: it shows up in the Christmas season once more than three
// days have passed, pops in on such a morning and wears an exclamation mark until the player
// has played once.
class ArcadeMachineController : public Node2D {
public:
    static constexpr const char* kNodeName = "ArcadeMachineController";
    static constexpr const char* kSceneName = "src/Objects/ArcadeMachine";
    static constexpr const char* kShownMeta = "notification_shown";
    static constexpr int kDaysBefore = 3;
    static constexpr double kNotifySeconds = 1.0;
    static constexpr int kMarkZ = 2;
    static constexpr Vector2 kEmotePosition{0.0, -30.0};
    static constexpr int kCabinetFrame = 9;

    ArcadeMachineController();

    // The fixture: a hidden world object with the cabinet's picture and this controller.
    static std::unique_ptr<GenericObject> make_cabinet();
    static void register_scene();

    void _ready() override;

    bool notification_shown = false;

    void show_notification();
    void _on_ArcadeMachine_interact();
    void _on_ArcadeMachine_loaded();
    void _on_DayCycleMorning();
    void _on_NotifyTimer_timeout();

    Timer* get_notify_timer() const { return notify_timer_; }
    ExclamationEmote* get_exclamation() const { return exclamation_.get(); }

private:
    GenericObject* root() const;
    static bool in_season();
    void show_cabinet();
    void write_meta();

    Node2D* emote_position_ = nullptr;
    Timer* notify_timer_ = nullptr;
    std::shared_ptr<Tween> tween_;
    WeakRef<ExclamationEmote> exclamation_;
};

}  // namespace qm
