/*
 * Runs the round trip between home and a temporary island. A home level's travel signal starts
 * _on_travel_out, which covers the screen, stores the home records in level_snapshot_, loads a
 * trip level and hooks up its signal for the way back. _on_travel_home then merges the trip's
 * records into the stored ones through patch_snapshot, restores home from the result and leaves
 * arrive_home to place the player on a later frame signal. Both directions swap levels inside the
 * callback given to cover, so with a fader the swap waits until the transition has finished.
 */
#include "Level/IslandTraveler.h"

#include <algorithm>
#include <string>

#include "Actor/Player.h"
#include "Game.h"
#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "Level/LevelsCollection.h"
#include "Level/Storyline.h"
#include "Objects/Boat.h"
#include "Objects/BoatController.h"
#include "UI/Inventory.h"
#include "UI/ScreenFader.h"
#include "UI/Settings.h"
#include "Utils/GameUtils.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneTree.h"
#include "engine/core/SceneTreeTimer.h"
#include "engine/core/WeakRef.h"

namespace qm {

namespace {
const std::vector<ScreenFader::TransitionTypes> kSeaTransitions = {ScreenFader::GOOEY, ScreenFader::WATER_FILL,
                                                                   ScreenFader::ENCLOSED_TRIANGLES, ScreenFader::FAST_SPIRAL};
constexpr const char* kPlayerPath = "Player/Inventory";

std::string text_of(const Value& record, const char* key) {
    return record.is_object() && record.contains(key) && record[key].is_string() ? record[key].get<std::string>() : "";
}
bool ends_with(const std::string& text, const std::string& end) {
    // The size is tested first because the unsigned subtraction would wrap for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
bool has_part(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The first trip record whose path holds `path_part` and whose scene is `scene`.
const Value* first_match(const Value& records, const std::string& path_part, const std::string& scene) {
    if (!records.is_array()) return nullptr;
    for (const Value& record : records) {
        // The scene has to match as well, since "YSort/Player" alone would also be found in a path
        // such as "YSort/Player/Inventory".
        if (text_of(record, "filename") == scene && has_part(text_of(record, "path"), path_part)) return &record;
    }
    return nullptr;
}

// The record in place of `home`, keeping home's own "parent" and "path".
Value replaced(const Value& home, const Value& by) {
    Value out = by;
    // Home's own place in the tree is put back over the trip's, with an empty string where home
    // has none.
    out["parent"] = home.contains("parent") ? home["parent"] : Value(std::string());
    out["path"] = home.contains("path") ? home["path"] : Value(std::string());
    return out;
}
}  // namespace

IslandTraveler::IslandTraveler() : Node(kNodeName) { set_process_mode(ProcessMode::Always); }

void IslandTraveler::_ready() {
    if (ProjectSettings::is_debug_build()) {
        const Value trips = ProjectSettings::get("custom/debug/travel");
        // A fraction is cut off and a negative count becomes 0, so 2.9 counts as 2 and -1 as none.
        debug_trips_left_ = trips.is_number() ? std::max(0, static_cast<int>(trips.get<double>())) : 0;
    }
}

Game* IslandTraveler::game() const { return dynamic_cast<Game*>(get_parent()); }

LevelsCollection* IslandTraveler::collection() const {
    Node* parent = get_parent();
    return parent ? parent->get_node_as<LevelsCollection>(LevelsCollection::kNodeName) : nullptr;
}

void IslandTraveler::connect_level(LevelGenerator* level) {
    if (!level) return;
    // A temporary level is skipped here because _on_travel_out connects its signal to the way home
    // instead.
    if (!level->is_temporary()) {
        const WeakRef<LevelGenerator> home(level);
        level->travel_to_new_island.connect(this, [this, home] { _on_travel_out(home.get()); }, CONNECT_ONE_SHOT);
    }
    if (debug_trips_left_ <= 0) return;
    // Temporary levels use up the count too, so a value of 2 can cover the way out and the way
    // back.
    --debug_trips_left_;
    // Held weakly, as the level may be freed during the wait; the timer then does nothing.
    const WeakRef<LevelGenerator> sailing(level);
    level->end_loading.connect(this, [this, sailing] {
        SceneTree* tree = get_tree();
        if (!tree) return;
        tree->create_timer(kDebugTravelSeconds)->timeout.connect(this, [sailing] {
            if (LevelGenerator* l = sailing.get()) l->travel_to_new_island.emit();
        }, CONNECT_ONE_SHOT);
    }, CONNECT_ONE_SHOT);
}

void IslandTraveler::lock_player() {
    SceneTree* tree = get_tree();
    if (auto* player = dynamic_cast<Player*>(tree ? tree->get_first_node_in_group(Player::kGroup) : nullptr)) player->exit_action();
    if (GameUtils* utils = singleton<GameUtils>()) utils->close_all_windows();
    // This class only raises the flag and never lowers it.
    if (Storyline* story = singleton<Storyline>()) story->cutscene = true;
}

void IslandTraveler::cover(std::function<void()> then) {
    ScreenFader* fader = singleton<ScreenFader>();
    if (!fader) {
        then();
        return;
    }
    // Connected before the transition starts, so its end cannot be missed; one-shot, or `then`
    // would run again after later transitions.
    fader->animation_finished.connect(this, std::move(then), CONNECT_ONE_SHOT);
    fader->pick_transition_out(kSeaTransitions, ScreenFader::WHEATFIELD);
}

void IslandTraveler::_on_travel_out(LevelGenerator* home) {
    if (!home) return;
    if (Settings* settings = singleton<Settings>()) settings->disable_all_sound();
    if (Storyline* story = singleton<Storyline>()) {
        story->traveler = true;
        story->set_travels_done(story->travels_done() + 1);
    }
    lock_player();
    cover([this] {
        Game* g = game();
        LevelsCollection* presets = collection();
        if (!g || !presets) return;
        const Value pick = presets->pick_reandom();
        // Taken before load_level replaces the home level, because home is later rebuilt from
        // these records.
        if (const SaveState* saves = singleton<SaveState>()) level_snapshot_ = saves->get_nodes_snapshot();
        // The home level is freed at the end of the frame as the trip's level replaces it.
        g->load_level(pick["seed"].get<int64_t>(), "", static_cast<int>(pick["width"].get<int64_t>()),
                      static_cast<int>(pick["height"].get<int64_t>()), true, "",
                      static_cast<Biome>(pick["biome"].get<int64_t>()));
        LevelGenerator* trip = g->current_level();
        if (!trip) return;
        const WeakRef<LevelGenerator> sailing(trip);
        trip->travel_to_new_island.connect(this, [this, sailing] { _on_travel_home(sailing.get()); }, CONNECT_ONE_SHOT);
        carry_player_over(trip);
    });
}

void IslandTraveler::carry_player_over(LevelGenerator* trip) {
    if (!level_snapshot_ || !level_snapshot_->is_array() || level_snapshot_->empty()) return;
    const Value* player_record = nullptr;
    const Value* inventory_record = nullptr;
    // The loop runs to the end, so the last match wins here, whereas first_match takes the first.
    for (const Value& record : *level_snapshot_) {
        if (text_of(record, "filename") == SaveState::kPlayerScene) player_record = &record;
        if (has_part(text_of(record, "path"), kPlayerPath)) inventory_record = &record;
    }
    Player* player = trip->player();
    if (!player) return;
    if (player_record) player->persist_load(*player_record);
    if (inventory_record) player->get_inventory()->persist_load(*inventory_record);
    // Emitted after both records are applied, so listeners find the player and the inventory
    // already loaded.
    player->snapshot_loaded.emit();
}

// Walks the home records in order and keeps their number, taking the trip's record for the player,
// inventory and story where one matches and home's own otherwise. Other trip records are dropped,
// so changes to the temporary island do not reach home. For example, a level record stored with 4
// days passed comes out with 6 if days_passed is 6, while a tree's record passes through
// unchanged. A home value that is not an array gives an empty array.
Value IslandTraveler::patch_snapshot(const Value& home, const Value& trip, int days_passed, double day_position) {
    Value out = Value::array();
    if (!home.is_array()) return out;
    for (const Value& record : home) {
        const std::string path = text_of(record, "path");
        const Value* by = nullptr;
        if (ends_with(path, "YSort/Player")) {
            by = first_match(trip, "YSort/Player", SaveState::kPlayerScene);
        } else if (ends_with(path, kPlayerPath)) {
            by = first_match(trip, kPlayerPath, Inventory::kSceneName);
        } else if (ends_with(path, "Storyline")) {
            by = first_match(trip, "Storyline", Storyline::kSceneName);
        }
        Value patched = by ? replaced(record, *by) : record;
        if (ends_with(path, "Game/LevelGenerator")) {
            patched["day_cycle_days_passed"] = days_passed;
            patched["days_passed_day_position"] = day_position;
        }
        out.push_back(std::move(patched));
    }
    return out;
}

void IslandTraveler::_on_travel_home(LevelGenerator* trip) {
    if (!trip) return;
    if (Settings* settings = singleton<Settings>()) settings->disable_all_sound();
    lock_player();
    const WeakRef<LevelGenerator> sailing(trip);
    cover([this, sailing] {
        Game* g = game();
        LevelGenerator* temporary = sailing.get();
        if (!g || !temporary) return;
        if (!level_snapshot_ || !level_snapshot_->is_array() || level_snapshot_->empty()) {
            // Nothing to come home to: back to the title.
            temporary->queue_free();
            g->clear_current_level();
            g->back_to_title();
            return;
        }
        const SaveState* saves = singleton<SaveState>();
        // The trip's records, the sleep state and the clock are all read before restore_level puts
        // the home level in place.
        const Value trip_records = saves ? saves->get_nodes_snapshot() : Value::array();
        const Player* sailor = temporary->player();
        const bool asleep = sailor && sailor->sleeping;
        const DayCycle* clock = singleton<DayCycle>();
        const Value patched = patch_snapshot(*level_snapshot_, trip_records, clock ? clock->days_passed : 0,
                                             clock ? clock->get_day_position() : DayCycle::kIdleHour);
        g->restore_level(&patched);
        if (DayCycle* c = singleton<DayCycle>()) c->modulate_clouds();
        if (Storyline* story = singleton<Storyline>()) story->skip_advance();
        if (SceneTree* tree = get_tree()) {
            // Placing the player waits for the next frame signal; `asleep` is captured by value
            // because the trip's player may be gone by then.
            tree->process_frame_signal.connect(this, [this, asleep] { arrive_home(asleep); }, CONNECT_ONE_SHOT);
        }
    });
}

void IslandTraveler::arrive_home(bool asleep) {
    // The trip's level may still be leaving: look only inside the new home level.
    Game* g = game();
    LevelGenerator* home = g ? g->current_level() : nullptr;
    SceneTree* tree = get_tree();
    Player* player = home ? home->player() : nullptr;
    if (!player || !tree) return;
    // Groups span the whole tree, so a bed or boat of the departing level could come first; the
    // ancestor test rejects it. The result is null when home has none.
    auto first_at_home = [home, tree](const char* group) -> Node2D* {
        for (Node* node : tree->get_nodes_in_group(group)) {
            if (home->is_ancestor_of(node)) return dynamic_cast<Node2D*>(node);
        }
        return nullptr;
    };
    if (asleep) {
        player->fall_asleep();
        // A bed at y = 100 puts the player at y = 91.2; without a bed the position is not changed
        // here.
        if (Node2D* bed = first_at_home("Bed")) player->set_global_position(bed->get_global_position() + kAboveBed);
        return;
    }
    // A player who comes home awake is set on the home island's boat, or left in place when there
    // is none.
    if (auto* boat = dynamic_cast<Boat*>(first_at_home(Boat::kGroup))) boat->controller()->place_body_ontop(player);
}

}  // namespace qm
