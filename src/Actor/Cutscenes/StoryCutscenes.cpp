/*
 * Registers six story scenes by name. Two of them are made here as plain Cutscene objects: each
 * maker starts a clip, keys the dolls' positions and adds timed steps that call the scene's own
 * methods. Doll 0 is the player and doll 1 the companion, both placed relative to the same origin.
 * The steps hold a raw pointer to the scene, which stays valid after the return because handing
 * over a unique_ptr does not move the object it owns.
 */
#include "Actor/Cutscenes/StoryCutscenes.h"

#include "Actor/Cutscenes/AllPartsDoneCutscene.h"
#include "Actor/Cutscenes/ArriveToIslandCutscene.h"
#include "Actor/Cutscenes/BasementSetupCutscene.h"
#include "Actor/Cutscenes/Cutscene.h"
#include "Actor/Cutscenes/PartDoneCutscene.h"
#include "engine/core/Animation.h"
#include "engine/core/SceneRegistry.h"

namespace qm::story_cutscenes {

namespace {
// The meeting: the companion comes round the corner, walks up to the player, is surprised,
// and they talk; the scene ends with the talk.
constexpr Vector2 kZuroFrom{56.0, -40.0};
constexpr Vector2 kZuroTo{20.0, -10.0};
constexpr double kZuroShows = 0.2;
constexpr double kZuroWalks = 0.4;
constexpr double kZuroArrives = 1.8;
constexpr double kMeetingEmote = 2.0;
constexpr double kMeetingTalk = 2.8;
constexpr double kMeetingLength = 3.0;
// The emote numbers here and below equal EmotesController's EXCLAMATION, LOVE and SUN.
constexpr int kExclamationEmote = 0;
constexpr int kLoveEmote = 1;

// The walk home: the player steps off the landing onto the island and looks round.
constexpr Vector2 kHomeStep{0.0, -40.0};
constexpr double kHomeWalkEnds = 1.2;
constexpr double kHomeLookLeft = 1.6;
constexpr double kHomeLookRight = 2.2;
constexpr double kHomeLength = 3.0;
constexpr int kSunEmote = 7;

std::unique_ptr<Node> make_zuro_meeting() {
    auto scene = std::make_unique<Cutscene>("ZuroMeetingCutscene");
    Cutscene* s = scene.get();
    s->pause_disabled = true;
    Animation& clip = s->start_animation(kMeetingLength);
    Cutscene::key_positions(clip, s->get_doll(0), {{0.0, {0.0, 0.0}}});
    // The repeated start key holds the companion at the corner until 0.4 s; without it the doll
    // would already be gliding before the walk animation begins.
    Cutscene::key_positions(clip, s->get_doll(1), {{0.0, kZuroFrom}, {kZuroWalks, kZuroFrom}, {kZuroArrives, kZuroTo}});
    s->add_step(clip, 0.0, "activate", [s] { s->activate(); });
    s->add_step(clip, 0.0, "hide_actor", [s] { s->hide_actor(1); });
    // Shown at 0.2 s, still standing, so the companion is in sight before the first step.
    s->add_step(clip, kZuroShows, "show_actor", [s] { s->show_actor(1); });
    s->add_step(clip, kZuroWalks, "travel_state", [s] { s->travel_state(1, "Walk"); });
    // The walk's own vector gives the facing: (20, -10) - (56, -40) = (-36, 30), left and down.
    s->add_step(clip, kZuroWalks, "update_blend_position", [s] { s->update_blend_position(1, kZuroTo - kZuroFrom); });
    s->add_step(clip, kZuroArrives, "travel_state", [s] { s->travel_state(1, "Idle"); });
    // The player stands at the origin, so the companion's place is also the direction to look in,
    // (20, -10). The companion looks back along its negative, (-20, 10).
    s->add_step(clip, kZuroArrives, "update_blend_position", [s] { s->update_blend_position(0, kZuroTo); });
    s->add_step(clip, kZuroArrives, "update_blend_position", [s] { s->update_blend_position(1, -kZuroTo); });
    s->add_step(clip, kMeetingEmote, "story_signal", [s] { s->story_signal("zude_emote", kExclamationEmote); });
    s->add_step(clip, kMeetingEmote, "story_signal", [s] { s->story_signal("zuro_emote", kLoveEmote); });
    s->add_step(clip, kMeetingTalk, "start_conversation", [s] { s->start_conversation("meet_zuro", ""); });
    return scene;
}

std::unique_ptr<Node> make_arrive_to_home() {
    auto scene = std::make_unique<Cutscene>("ArriveToHomeCutscene");
    Cutscene* s = scene.get();
    s->pause_disabled = true;
    s->return_original_pos = false;
    s->fade_at_the_end = false;
    Animation& clip = s->start_animation(kHomeLength);
    // 40 px in 1.2 s is about 33 px/s, the same pace as the companion's walk in the meeting (about
    // 47 px in 1.4 s). Change the distance and the time together to keep it.
    Cutscene::key_positions(clip, s->get_doll(0), {{0.0, {0.0, 0.0}}, {kHomeWalkEnds, kHomeStep}});
    s->add_step(clip, 0.0, "activate", [s] { s->activate(); });
    s->add_step(clip, 0.0, "travel_state", [s] { s->travel_state(0, "Walk"); });
    s->add_step(clip, 0.0, "update_blend_position", [s] { s->update_blend_position(0, kHomeStep); });
    s->add_step(clip, kHomeWalkEnds, "travel_state", [s] { s->travel_state(0, "Idle"); });
    s->add_step(clip, kHomeLookLeft, "update_blend_position", [s] { s->update_blend_position(0, {-1.0, 0.0}); });
    s->add_step(clip, kHomeLookRight, "update_blend_position", [s] { s->update_blend_position(0, {1.0, 0.0}); });
    // The sun emote goes out with the second look, leaving 0.8 s before the scene finishes.
    s->add_step(clip, kHomeLookRight, "story_signal", [s] { s->story_signal("zude_emote", kSunEmote); });
    s->add_step(clip, kHomeLength, "finish", [s] { s->finish(); });
    return scene;
}
}  // namespace

// The two makers defined here are added directly; the other four classes add their own.
void register_scenes() {
    SceneRegistry::add(kZuroMeeting, make_zuro_meeting);
    SceneRegistry::add(kArriveToHome, make_arrive_to_home);
    BasementSetupCutscene::register_scene();
    PartDoneCutscene::register_scene();
    AllPartsDoneCutscene::register_scene();
    ArriveToIslandCutscene::register_scene();
}

}  // namespace qm::story_cutscenes
