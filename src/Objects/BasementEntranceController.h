#pragma once
#include "engine/core/Node.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"

namespace qm {

class ExclamationEmote;
class GenericObject;
class Node2D;
class Sprite;

// The carpet over the basement's trapdoor in the house: interacting rolls it back and takes the
// player down, once the story has opened the basement (or the story is off) and while it does
// not hold it shut. The way up ends at its PlayerSpawnPosition and lays the carpet flat again.
class BasementEntranceController : public Node {
public:
    static constexpr const char* kGroup = "BasementEntrance";
    static constexpr const char* kNodeName = "BasementEntranceController";
    static constexpr int kFlatFrame = 10;
    static constexpr int kRolledFrame = 11;
    // The player comes up beside the trapdoor, on the room's floor.
    static constexpr double kSpawnOffsetX = -16.0;

    BasementEntranceController();

    // The fixture: a world object with the carpet's picture and this controller.
    static std::unique_ptr<GenericObject> make_entrance();

    void _ready() override;

    void _on_BasementEntrance_interact();
    void roll_back();

    Node2D* get_spawn_position() const { return spawn_; }
    bool is_rolled() const;

    // --- the companion's notification mark ---
    // Over the carpet, in the level's items container, while a quest of hers waits.
    static constexpr Vector2 kNotificationOffset{0.0, -10.0};
    bool notification_active = false;
    WeakRef<ExclamationEmote> exclamation;
    void show_notification();
    void dismiss_notification();

private:
    GenericObject* root() const;
    Sprite* carpet() const;

    Node2D* spawn_ = nullptr;
};

}  // namespace qm
