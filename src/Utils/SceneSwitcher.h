#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Utils/MinigameTripSystems.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"

namespace qm {

// The trip from the home island into an arcade minigame and back. Leaving keeps the island as
// records in memory and frees it; the minigame runs under the main scene; coming back rebuilds
// the island from those records, puts the player where it stood and hands out what the
// minigame left in `rewards`. Nothing is written to the save slot on the way.
class SceneSwitcher : public Node {
public:
    static constexpr const char* kName = "SceneSwitcher";
    static constexpr const char* kVuzuZodIrevScene = "src/Minigames/VuzuZodIrevMinigame";
    static constexpr const char* kRodEzeRoruzScene = "src/Minigames/RodEzeRoruzMinigame";
    // Rewards other than coins and stamina land this far around the player, on each axis...
    static constexpr double kDropScatter = 5.0;
    // ...and wait this long before they can be picked up.
    static constexpr double kDropDelaySeconds = 4.0;
    static constexpr const char* kMoneyReward = "money";
    static constexpr const char* kEnergyReward = "energy";
    // The player's record: its registered scene and a part of its path.
    static constexpr const char* kPlayerPathPart = "YSort/Player";

    // Without systems it reaches the running game.
    explicit SceneSwitcher(std::unique_ptr<MinigameTripSystems> systems = nullptr);
    ~SceneSwitcher() override;

    // A minigame asked for until the return; the egg item starts one only while it is clear.
    bool minigame = false;
    // What the minigame hands out on the way back, [id, count] pairs: "money", "energy" or an
    // item id. Emptied by every return.
    Value rewards = Value::array();

    // The arcade cabinet's and the console's arena game.
    void save_the_farm();
    // The egg basket's egg game.
    void paw_and_watch();
    // The way out into the scene registered as `scene`.
    void switch_scene_to(const std::string& scene);
    // The way back; nothing without an island held, or while a way back is under way.
    void restore_level();

    // The island's records while a trip is under way.
    const std::optional<Value>& level_snapshot() const { return level_snapshot_; }
    bool has_snapshot() const { return level_snapshot_.has_value(); }
    Node* current_scene() const { return current_scene_.get(); }
    bool is_returning() const { return returning_; }

    // The scatter of the reward drops (tests seed it).
    Random& random() { return random_; }
    MinigameTripSystems& systems() { return *systems_; }

    // The first player record's position in `records`, if any.
    static std::optional<Vector2> recorded_player_position(const Value& records);

private:
    Task leave_for(std::string scene);
    Task come_back();
    void hand_out_rewards();

    std::unique_ptr<MinigameTripSystems> systems_;
    std::optional<Value> level_snapshot_;
    WeakRef<Node> current_scene_;
    bool returning_ = false;
    Random random_;
};

}  // namespace qm
