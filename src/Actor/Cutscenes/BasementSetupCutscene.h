#pragma once
#include <string>
#include <vector>

#include "Actor/Cutscenes/Cutscene.h"

namespace qm {

class AudioStreamPlayer;
class CPUParticles2D;
class Node2D;
class SceneTree;

// After the companion's report: the lights come on below, the supply crates and chalk boards
// pop in room by room, work starts at the machine's corner and the scaffolding rises; then
// the companion explains what the crates are for.
class BasementSetupCutscene : public Cutscene {
public:
    static constexpr const char* kSceneName = "src/Actor/Cutscenes/BasementSetupCutscene";
    static constexpr const char* kWorkingSound = "assets/sounds/world/machine_hum.wav";
    static constexpr const char* kParticlesTexture = "assets/effects/building.png";
    // Boards start popping in this long after their room's crates.
    static constexpr double kBoardsDelay = 1.0;
    static constexpr double kScaffoldingSeconds = 0.5;
    static constexpr double kParticlesAbove = 8.0;
    static constexpr double kCameraArrives = 0.6;
    static constexpr double kRoomSteps[4] = {1.0, 3.5, 6.0, 8.5};
    static constexpr double kWorkStationAt = 11.0;
    static constexpr double kSpawnAt = 13.0;
    static constexpr double kTalkAt = 14.0;
    static constexpr double kLength = 14.0;
    static constexpr int kParticlesAmount = 24;
    static constexpr double kParticlesLifetime = 0.8;

    BasementSetupCutscene();
    static void register_scene();

    // --- its steps ---
    void setup_first_room();
    void setup_second_room();
    void setup_third_room();
    void setup_fourth_room();
    void setup_work_station();
    void spawn_work_station();

    // Pops in the members of a group one after another, the i-th of n from i/n s after
    // `delay`, each over 1/n s; at each one's full size `on_grown` runs for it.
    void pop_in(const std::string& group, double delay, const std::function<void()>& on_grown);

    // The view over the middle of the rooms, from the basement's origin.
    static Vector2 rooms_view();

    CPUParticles2D* get_particles() const { return particles_; }
    AudioStreamPlayer* get_working() const { return working_; }

private:
    void setup_room(int room);

    CPUParticles2D* particles_ = nullptr;
    AudioStreamPlayer* working_ = nullptr;
};

}  // namespace qm
