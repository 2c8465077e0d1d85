#pragma once
#include <vector>
#include "engine/core/Node2D.h"
#include "engine/core/WeakRef.h"

namespace qm {

class Area;
class AnimationPlayer;
class CollisionObject;
class Node2D;
class Sprite;
class Timer;

// Keeps the water under the boat open, bobs it (and whoever stands on it) with its "float"
// clip, and carries the player: a body aboard leaves the island's solid ground and water
// behind and is held on the deck by the hull's rails, until it steps ashore. A player who
// stays at the bow is asked whether to sail; a yes pays the trip and tells the level to go.
class BoatController : public Node2D {
public:
    static constexpr const char* kSheet = "assets/objects/boat.png";
    static constexpr int kSheetFrames = 2;
    // The sheet's anchor: the landing cell's centre.
    static constexpr double kAnchorX = 8.0;
    static constexpr double kAnchorY = 12.0;
    // One bob of "float": a pixel down on the first half, back up on the second; every clip
    // starts down and ends up, so the steps of a body aboard always alternate.
    static constexpr double kFloatSeconds = 1.6;
    // "arrive": quick bobs as the boat comes in, then "float".
    static constexpr double kArriveBobSeconds = 0.3;
    static constexpr int kArriveBobs = 3;
    // Where a body comes aboard and the deck it may walk on (pixels from the landing cell's
    // centre): the middle of the three water cells below.
    static constexpr double kSpawnX = 16.0;
    static constexpr double kSpawnY = 16.0;
    static constexpr double kDeckHalfWidth = 24.0;
    static constexpr double kDeckHalfHeight = 8.0;
    // The three rails around the deck (left, right, stern), as far out as the hull reaches.
    static constexpr double kRailLeft = -8.0;
    static constexpr double kRailRight = 40.0;
    static constexpr double kRailStern = 24.0;
    static constexpr double kRailTop = 8.0;
    // The bow where the player asks to sail (from the landing cell's centre), outside the
    // spot a body is put aboard; how long to stay there, and the waits around the question.
    static constexpr double kTravelX = 36.0;
    static constexpr double kTravelY = 16.0;
    static constexpr double kTravelRadius = 6.0;
    static constexpr double kTravelSeconds = 1.0;
    static constexpr double kInteractionCooldownSeconds = 2.0;
    static constexpr double kConfirmationSeconds = 0.5;
    // The latest hour a trip from home may start (outside debug builds).
    static constexpr double kLatestDepartureHour = 20.0;

    BoatController();
    ~BoatController() override;

    void _ready() override;

    // The three cells below the boat's cell (straight below and the two to its right) become
    // open water: ocean tile, no land, no sand there nor on their side neighbours (shore).
    void ensure_on_water();
    // Puts a body on board.
    void place_body_ontop(CollisionObject* body);
    void play_float();
    void play_arrive();

    // Keys of the clips: the body aboard bobs with the boat.
    void _wave_up();
    void _wave_down();

    // The trip request: staying at the bow, the question, the answer, the payment.
    void _on_TravelArea_body_entered(Node* body);
    void _on_TravelArea_body_exited(Node* body);
    void _on_TravelTimer_timeout();
    void _on_ConfirmationTimer_timeout();

    CollisionObject* body_ontop() const { return body_ontop_.get(); }
    Sprite* sprite() const { return sprite_; }
    AnimationPlayer* animation_player() const { return animation_; }
    Area* boat_area() const { return boat_area_; }
    Node2D* spawn_position() const { return spawn_; }
    Area* travel_area() const { return travel_area_; }
    Timer* travel_timer() const { return travel_timer_; }
    Timer* confirmation_timer() const { return confirmation_timer_; }
    Timer* interaction_cooldown() const { return interaction_cooldown_; }

private:
    void board(CollisionObject* body);
    void set_body_low(bool low);
    void play_bob(const char* clip);
    void _on_BoatArea_body_entered(Node* body);
    void _on_BoatArea_body_exited(Node* body);
    // Starts the question; its own end reads the answer.
    void ask(const char* timeline);
    void _on_question_answered();

    Sprite* sprite_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    Node2D* spawn_ = nullptr;
    Area* boat_area_ = nullptr;
    Area* travel_area_ = nullptr;
    Timer* interaction_cooldown_ = nullptr;
    Timer* travel_timer_ = nullptr;
    Timer* confirmation_timer_ = nullptr;
    WeakRef<CollisionObject> body_ontop_;
    // The bodies this deck lets walk over water (one grant each).
    std::vector<WeakRef<CollisionObject>> on_deck_;
    // The body aboard stands a pixel low, with the hull.
    bool body_low_ = false;
};

}  // namespace qm
