/*
 * Takes the player from the island into a minigame scene and back again. An entry call marks the
 * trip and names a scene; unless refused, a coroutine covers the screen, snapshots the level,
 * frees it and adds the minigame. restore_level() starts the reverse coroutine, which rebuilds the
 * level from that snapshot and pays out the pairs left in `rewards`. level_snapshot_ stays filled
 * until the return is done, so both directions check it to see whether a trip is under way.
 */
#include "Utils/SceneSwitcher.h"

#include <cmath>
#include <utility>

#include "Utils/GameTripSystems.h"
#include "Utils/MinigameTripSystems.h"
#include "Utils/RecordReader.h"
#include "Utils/SaveState.h"
#include "engine/core/Await.h"
#include "engine/core/Log.h"

namespace qm {

namespace {
// A record position further out than this is not a place on any island.
constexpr double kFarthestPosition = 1.0e7;

// A count cut to a whole number (counts may come as reals); 0 for anything else.
int64_t whole_count(const Value& count) {
    if (!count.is_number()) return 0;
    const double real = count.get<double>();
    return std::isfinite(real) ? static_cast<int64_t>(std::trunc(real)) : 0;
}
}  // namespace

// systems_ is never null: without systems handed in, GameTripSystems is built on this node, so the
// methods below use it unchecked.
SceneSwitcher::SceneSwitcher(std::unique_ptr<MinigameTripSystems> systems)
    : Node(kName), systems_(systems ? std::move(systems) : std::make_unique<GameTripSystems>(*this)) {
    // The way back goes on while a popup or the minigame holds the tree paused.
    set_process_mode(ProcessMode::Always);
    random_.randomize();
}

SceneSwitcher::~SceneSwitcher() = default;

void SceneSwitcher::save_the_farm() {
    // Set before the switch because leave_for() reads it to decide on enter_minigame(); a refused
    // switch clears it again.
    minigame = true;
    switch_scene_to(kVuzuZodIrevScene);
}

void SceneSwitcher::paw_and_watch() {
    minigame = true;
    switch_scene_to(kRodEzeRoruzScene);
}

void SceneSwitcher::switch_scene_to(const std::string& scene) {
    // A minigame this build does not have is refused before anything is left behind.
    if (!systems_->has_scene(scene)) {
        Log::print("minigame: there is no scene '" + scene + "'");
        systems_->play_error();
        minigame = false;
        return;
    }
    if (systems_->is_on_temporary_level()) {
        systems_->play_error();
        minigame = false;
        return;
    }
    if (level_snapshot_) return;
    leave_for(scene);
}

// The name is taken by value because the coroutine may resume after the caller's string is gone.
Task SceneSwitcher::leave_for(std::string scene) {
    systems_->disable_all_sound();
    systems_->pause_clock();
    systems_->lock_player();
    if (Signal<>* covered = systems_->cover_screen()) co_await wait_signal(*covered);
    if (minigame) systems_->enter_minigame();
    // Recorded while the level still stands and has its weather; the next two calls take both
    // away.
    level_snapshot_ = systems_->take_snapshot();
    systems_->clear_weather();
    systems_->free_level();
    current_scene_ = systems_->add_minigame(scene);
    systems_->enable_all_sound();
}

void SceneSwitcher::restore_level() {
    // A second call while one return runs would rebuild the island twice.
    if (!level_snapshot_ || returning_) return;
    come_back();
}

Task SceneSwitcher::come_back() {
    returning_ = true;
    systems_->disable_all_sound();
    if (Signal<>* covered = systems_->cover_screen()) co_await wait_signal(*covered);
    if (minigame) {
        systems_->exit_minigame();
        minigame = false;
    }
    if (Node* scene = current_scene_.get()) scene->queue_free();
    // queue_free() only marks the minigame, so this wait lets it go before the tree runs again and
    // the island is rebuilt.
    co_await next_frame();
    systems_->unpause_tree();
    // Read before the level is rebuilt, but acted on near the end, once the island and player are
    // back.
    const bool below = systems_->in_basement();
    systems_->restore_level(*level_snapshot_);
    if (systems_->has_player()) {
        if (const std::optional<Vector2> stood = recorded_player_position(*level_snapshot_)) {
            systems_->set_player_position(*stood);
        }
    }
    // Comes after the player is put back, because item drops scatter around where the player
    // stands.
    hand_out_rewards();
    systems_->resume_clock();
    systems_->modulate_clouds();
    if (below) systems_->return_to_basement();
    level_snapshot_.reset();
    returning_ = false;
}

std::optional<Vector2> SceneSwitcher::recorded_player_position(const Value& records) {
    if (!records.is_array()) return std::nullopt;
    for (const Value& record : records) {
        if (!record.is_object()) continue;
        if (record::get_string(record, "filename", "") != SaveState::kPlayerScene) continue;
        if (record::get_string(record, "path", "").find(kPlayerPathPart) == std::string::npos) continue;
        return record::get_vector2(record, "global_position", kFarthestPosition);
    }
    return std::nullopt;
}

void SceneSwitcher::hand_out_rewards() {
    const Vector2 at = systems_->has_player() ? systems_->player_position() : Vector2{};
    // Emptied as it is read, so a later return cannot pay the same rewards twice.
    const Value handed = std::exchange(rewards, Value::array());
    if (!handed.is_array()) return;
    for (const Value& pair : handed) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) continue;
        const std::string id = pair[0].get<std::string>();
        const int64_t count = whole_count(pair[1]);
        // Coins and stamina take the cut count as it is, even zero or negative: 12.9 adds 12 and
        // -2.5 adds -2. An item needs at least 1, so 0.5 drops nothing.
        if (id == kMoneyReward) {
            systems_->add_coins(static_cast<int>(count));
        } else if (id == kEnergyReward) {
            systems_->add_stamina(static_cast<int>(count));
        } else if (!id.empty() && count > 0) {
            const Vector2 scatter{random_.randf_range(-kDropScatter, kDropScatter),
                                  random_.randf_range(-kDropScatter, kDropScatter)};
            systems_->drop_item_delayed(id, at + scatter, static_cast<int>(count), kDropDelaySeconds);
        }
    }
}

}  // namespace qm
