#pragma once

namespace qm {

// The level's story cutscenes, registered under their scene names: the meeting with the
// companion and the walk home after the arrival are built from the steps every cutscene has;
// the set-up, the part done, the finale and the boat's arrival have classes of their own.
namespace story_cutscenes {

inline constexpr const char* kZuroMeeting = "src/Actor/Cutscenes/ZuroMeetingCutscene";
inline constexpr const char* kArriveToHome = "src/Actor/Cutscenes/ArriveToHomeCutscene";

void register_scenes();

}  // namespace story_cutscenes
}  // namespace qm
