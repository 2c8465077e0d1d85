/*
 * Waits for nodes to appear in the tree rather than driving the game directly: the first
 * non-temporary level starts a delay after its loading, the delay opens the minigame through the
 * SceneSwitcher, and the minigame's own arrival starts the automatic round.
 */
#include "Minigames/RodEzeRoruz/RodEzeRoruzDebugRun.h"

#include "Level/LevelGenerator.h"
#include "Minigames/RodEzeRoruz/RodEzeRoruzMinigame.h"
#include "Utils/SceneSwitcher.h"
#include "Utils/Singleton.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneTree.h"
#include "engine/core/SceneTreeTimer.h"
#include "engine/core/WeakRef.h"

namespace qm {

std::unique_ptr<RodEzeRoruzDebugRun> RodEzeRoruzDebugRun::from_settings() {
    if (!ProjectSettings::is_debug_build()) return nullptr;
    const Value seconds = ProjectSettings::get(kSetting);
    // The negated comparison refuses NaN along with 0 and negative numbers.
    if (!seconds.is_number() || !(seconds.get<double>() > 0.0)) return nullptr;
    return std::make_unique<RodEzeRoruzDebugRun>(seconds.get<double>());
}

RodEzeRoruzDebugRun::RodEzeRoruzDebugRun(double seconds) : Node("RodEzeRoruzDebugRun"), seconds_(seconds) {
    // Keeps the node working while the tree is paused.
    set_process_mode(ProcessMode::Always);
}

void RodEzeRoruzDebugRun::_ready() {
    get_tree()->node_added.connect(this, [this](Node* node) { on_node_added(node); });
}

void RodEzeRoruzDebugRun::on_node_added(Node* node) {
    if (auto* level = dynamic_cast<LevelGenerator*>(node); level && !level_seen_ && !level->is_temporary()) {
        level_seen_ = true;
        level->end_loading.connect(this, [this] {
            get_tree()->create_timer(kStartSeconds)->timeout.connect(this, [] {
                // A minigame already opened during the delay is left alone.
                if (SceneSwitcher* switcher = singleton<SceneSwitcher>(); switcher && !switcher->minigame) {
                    switcher->paw_and_watch();
                }
            }, CONNECT_ONE_SHOT);
        }, CONNECT_ONE_SHOT);
        return;
    }
    // A minigame added before any home level does not count, and launched_ limits the automatic
    // play to one round.
    if (auto* minigame = dynamic_cast<RodEzeRoruzMinigame*>(node); minigame && level_seen_ && !launched_) {
        launched_ = true;
        minigame->play_by_itself(seconds_);
    }
}

}  // namespace qm
