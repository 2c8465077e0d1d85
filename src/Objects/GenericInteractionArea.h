#pragma once
#include <functional>

#include "engine/core/Signal.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/Area.h"

namespace qm {

// An area of a world object that tells the object when the player comes near: its
// interaction area (the group "Interaction") and its body. Its mask sees only those two, so
// any body that enters is the player. The remembered area and body are cleared at the end of
// the frame they leave in, so the handlers of the exit signals still see them.
class GenericInteractionArea : public Area {
public:
    static constexpr const char* kInteractionGroup = "Interaction";

    explicit GenericInteractionArea(std::string name = "GenericInteractionArea");

    void _ready() override;

    Area* get_player_area() const { return player_area_.get(); }
    Node* get_player_body() const { return player_body_.get(); }

    Signal<> player_area_entered;
    Signal<> player_area_exited;
    Signal<> player_entered;
    Signal<> player_exited;

private:
    // Forgets a player part once the frame's handlers have seen it leave.
    void at_frame_end(std::function<void()> clear);
    void _on_area_entered(Area* area);
    void _on_area_exited(Area* area);
    void _on_body_entered(Node* body);
    void _on_body_exited(Node* body);

    WeakRef<Area> player_area_;
    WeakRef<Node> player_body_;
};

}  // namespace qm
