/*
 * Turns the day count, weather, shippings and finished talks into mailbox messages, story events
 * and effects on the world. advance_story() judges the state of the game, while advance_timeline()
 * reacts to the name of a talk that has ended. Story events go through queue_event(), which lets
 * one play and keeps the others waiting in `events_queue_`. The front of that queue belongs to the
 * playing event; when its node leaves the tree, the front is dropped and the next kind starts.
 */
#include "Level/StoryTimeline.h"

#include "Actor/Cutscenes/CutsceneTrigger.h"
#include "Actor/Player.h"
#include "Actor/ZuroController.h"
#include "GameWorldState.h"
#include "Level/Basement.h"
#include "Level/DayCycle.h"
#include "Level/Storyline.h"
#include "Level/StorylineEvent/FirstFoggyDayEvent.h"
#include "Level/StorylineEvent/FirstRainyDayEvent.h"
#include "Level/StorylineEvent/LostToolsEvent.h"
#include "Level/StorylineEvent/StarfallCallEvent.h"
#include "Level/StorylineEvent/StarfallEvent.h"
#include "Objects/BasementEntranceController.h"
#include "Objects/PickableTool.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneTree.h"

namespace qm {

std::unique_ptr<StorylineEvent> StoryTimeline::make_event(EventKind kind) {
    switch (kind) {
        case LOST_TOOLS: return std::make_unique<LostToolsEvent>();
        case STARFALL: return std::make_unique<StarfallEvent>();
        case STARFALL_CALL: return std::make_unique<StarfallCallEvent>();
        case FIRST_RAINY_DAY: return std::make_unique<FirstRainyDayEvent>();
        case FIRST_FOGGY_DAY: return std::make_unique<FirstFoggyDayEvent>();
    }
    // A new EventKind needs its own case above, because instance_first() uses the result directly.
    return nullptr;
}

void StoryTimeline::advance_story() {
    if (ProjectSettings::get_bool("custom/debug/story_disabled")) return;
    const GameUtils* utils = singleton<GameUtils>();
    if (!utils || utils->is_on_temporary_level()) return;
    Storyline* story = singleton<Storyline>();
    if (!story) return;
    const DayCycle* day = singleton<DayCycle>();
    const Weather* weather = singleton<Weather>();
    const int d = day ? day->days_passed : 0;
    if (d == kSecondDay) story->append_message("2nd_day_message");
    // On day count 3, one shipping is not enough and two are. The rule stops holding once the
    // "crafting" talk has ended and set the flag.
    if (!story->crafting_learned && d >= kCraftingFromDay && story->shippings_done() > kCraftingAfterShippings) {
        story->append_message("crafting");
    }
    const bool clear = weather && weather->is_clear();
    // The unread list is looked at after the rules above, so a message added in this same run also
    // holds the starfall back. Without a Weather node `clear` is false and nothing falls.
    if (!story->has_passed_event("first_starfall") && story->unread_messages.empty() && clear && d >= kStarfallFromDay) {
        queue_event(STARFALL);
    }
    if (story->has_passed_event("first_starfall") && !story->has_passed_event("starfall_call")) queue_event(STARFALL_CALL);
    if (weather && weather->raining && !story->has_passed_event("first_rainy_day")) queue_event(FIRST_RAINY_DAY);
    if (weather && weather->fog && !story->has_passed_event("first_foggy_day")) queue_event(FIRST_FOGGY_DAY);
}

// Storyline::on_dialog_ended() calls this before it emits `dialog_end`, so listeners find the
// effects in place. A name without a branch changes nothing.
void StoryTimeline::advance_timeline(const std::string& timeline_name) {
    Storyline* story = singleton<Storyline>();
    SceneTree* tree = get_tree();
    if (!story || !tree) return;
    if (timeline_name == "welcome_message") {
        queue_event(LOST_TOOLS);
    } else if (timeline_name == "tools_call") {
        PickableTool::enable_all_drops(*tree);
    } else if (timeline_name == "crafting") {
        story->crafting_learned = true;
    } else if (timeline_name == "starfall_call") {
        // The flag carries the unlocking into the record; the loop opens the entrances that are in
        // the tree right now.
        story->basement_unlocked = true;
        for (Node* n : tree->get_nodes_in_group(BasementEntranceController::kGroup)) {
            if (auto* entrance = n->get_node_as<BasementEntranceController>(BasementEntranceController::kNodeName)) {
                entrance->unlock_basement();
            }
        }
    } else if (timeline_name == "zuro_report") {
        // The report's end sets the basement up: its trigger covers the room's floor.
        for (Node* n : tree->get_nodes_in_group(Basement::kSetupTriggerGroup)) {
            if (auto* trigger = dynamic_cast<CutsceneTrigger*>(n)) trigger->enable_area();
        }
    } else if (timeline_name == "meet_zuro") {
        story->zuro_met = true;
        if (Node* zuro = tree->get_first_node_in_group(ZuroController::kGroup)) {
            if (auto* controller = zuro->get_node_as<ZuroController>(ZuroController::kNodeName)) controller->first_met();
        }
    } else if (timeline_name == "basement_setup") {
        story->basement_setup = true;
    } else if (timeline_name == "zuro_gift") {
        const GameWorldState* world = singleton<GameWorldState>();
        if (auto* player = dynamic_cast<Player*>(world ? world->player.get() : nullptr)) {
            player->item_get(ItemIds::star_fruit_id);
        }
    }
}

void StoryTimeline::debug_event(int variant) {
    switch (variant) {
        case 1: queue_event(STARFALL); break;
        case 2: queue_event(STARFALL_CALL); break;
        case 3: queue_event(FIRST_RAINY_DAY); break;
        case 4: queue_event(FIRST_FOGGY_DAY); break;
        default: break;
    }
}

void StoryTimeline::queue_event(EventKind kind) {
    // The playing event's kind stays at the front until its node has left, so this test covers it
    // along with the waiting ones.
    for (EventKind k : events_queue_) {
        if (k == kind) return;
    }
    events_queue_.push_back(kind);
    // A size of 1 after the push means nothing was playing. Otherwise the exit handler below
    // reaches this kind in its turn.
    if (events_queue_.size() == 1) instance_first();
}

// Needs a queue that is not empty. With {LOST_TOOLS, STARFALL}, the exit of the first event leaves
// {STARFALL}, and this method runs again for it.
void StoryTimeline::instance_first() {
    std::unique_ptr<StorylineEvent> event = make_event(events_queue_.front());
    event->tree_exited.connect(this, [this] {
        // After restart() the queue is empty while the old event may still be leaving, and its
        // exit must not start anything.
        if (events_queue_.empty()) return;
        events_queue_.erase(events_queue_.begin());
        if (!events_queue_.empty()) instance_first();
    }, CONNECT_ONE_SHOT);
    add_child(std::move(event));
}

StorylineEvent* StoryTimeline::alive_event() const {
    for (Node* child : get_children()) {
        if (auto* e = dynamic_cast<StorylineEvent*>(child); e && !e->is_queued_for_deletion()) return e;
    }
    return nullptr;
}

void StoryTimeline::restart() {
    events_queue_.clear();
    for (Node* child : get_children()) child->queue_free();
}

}  // namespace qm
