/*
 * Speaks one weather line and fails; after that it succeeds silently for as long as
 * `weather_discussed` stays set on the blackboard.
 */
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/DiscussWeather.h"

#include "Actor/BehaviorTree/ActorBehaviors/Zuro/ZuroBlackboard.h"
#include "Actor/NPC.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"

namespace qm {

DiscussWeather::DiscussWeather() : bt::Leaf("DiscussWeather") {}

void DiscussWeather::run() {
    auto* board = dynamic_cast<ZuroBlackboard*>(blackboard);
    NPC* npc = NPC::of(blackboard);
    if (!board || !npc || board->weather_discussed) {
        success();
        return;
    }
    board->weather_discussed = true;
    const Weather* weather = singleton<Weather>();
    // Rain wins when there is fog too, and a missing Weather gives the sunny line.
    npc->say(weather && weather->raining ? "zuro_rain" : weather && weather->fog ? "zuro_fog" : "zuro_sunny");
    fail();
}

}  // namespace qm
