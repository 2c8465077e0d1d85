/*
 * Puts a player to sleep after a short, unbroken stay in the bed's area. Entering records the
 * player in a weak reference and starts the one-shot timer, leaving clears the reference and stops
 * it, and the timeout checks everything again before it sleeps the player and moves the clock on.
 */
#include "Objects/Bed.h"

#include "Actor/Player.h"
#include "Level/DayCycle.h"
#include "Level/Houses/HouseFixtures.h"
#include "Level/Storyline.h"
#include "Objects/FixtureAreas.h"
#include "Utils/Singleton.h"
#include "engine/core/Timer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"

namespace qm {

Bed::Bed() : Node2D("Bed") {
    add_to_group(kGroup);
    add_child(HouseFixtures::fixture_sprite(kBedFrame));
    area_ = add_child(std::make_unique<Area>("BedArea"));
    area_->set_collision_layer(0);
    area_->set_collision_mask(FixtureAreas::kWalkersMask);
    area_->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle({kAreaHalfSide, kAreaHalfSide})));
    timer_ = add_child(std::make_unique<Timer>("BedTimer", kBedSeconds, true));
}

void Bed::_ready() {
    area_->body_entered.connect(this, [this](Node* body) { _on_BedArea_body_entered(body); });
    area_->body_exited.connect(this, [this](Node* body) { _on_BedArea_body_exited(body); });
    timer_->timeout.connect(this, [this] { _on_BedTimer_timeout(); });
}

void Bed::_on_BedArea_body_entered(Node* body) {
    auto* player = dynamic_cast<Player*>(body);
    if (!player) return;
    player_in_bed_ = WeakRef<Node>(body);
    if (!player->sleeping) timer_->start();
}

void Bed::_on_BedArea_body_exited(Node* body) {
    // Another body leaving must not stop the timer of the player who is still recorded.
    if (!dynamic_cast<Player*>(body) || body != player_in_bed_.get()) return;
    player_in_bed_ = WeakRef<Node>();
    timer_->stop();
}

void Bed::_on_BedTimer_timeout() {
    Storyline* story = singleton<Storyline>();
    // Here the timer has run out and is not restarted, so another try needs the player to step out
    // and in again.
    if (story && story->sleep_disabled) {
        story->start_timeline("sleep_disabled_message");
        return;
    }
    // The player may have been freed or fallen asleep another way since the timer started.
    auto* player = dynamic_cast<Player*>(player_in_bed_.get());
    if (!player || player->sleeping) return;
    player->enter_sleeping();
    if (DayCycle* clock = singleton<DayCycle>()) clock->advance_until_morning();
}

}  // namespace qm
