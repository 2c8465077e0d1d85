#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer;
class Control;
class CutsceneSkipButton;
class LabelControl;
class Node2D;
class Sprite;
class TextureRect;
class Timer;
class Tween;

// The opening of a new game: a storyboard of 33 illustrated scenes, played in their tree
// order, with a typed line in a box on some of them. An open box holds the storyboard at the
// end of its scene until the player confirms it (once the text is typed); holding the skip key
// ends it all. The end covers the screen with a scene-change transition and announces `ends`.
class OpeningCutscene : public CanvasLayer {
public:
    static constexpr const char* kSceneName = "src/Actor/Cutscenes/OpeningCutscene";
    static constexpr const char* kSceneGroup = "OpeningAnimationScene";
    static constexpr const char* kLastScene = "Scene33";
    static constexpr int kSceneCount = 33;
    static constexpr int kLayer = 80;
    static constexpr int kDialogLayer = 81;
    // The pictures are painted at a quarter of the base canvas (320 x 180).
    static constexpr double kPixelScale = 4.0;
    static constexpr double kBaseHeight = 720.0;
    static constexpr double kCharacterSeconds = 0.025;
    static constexpr double kBoxFadeSeconds = 0.3;
    static constexpr double kArrowFadeSeconds = 0.3;
    static constexpr double kTypingTickSeconds = 0.06;
    static constexpr double kTickPitchLow = 0.9;
    static constexpr double kTickPitchHigh = 1.1;
    static constexpr double kBeachMutedDb = -60.0;
    static constexpr double kBeachDb = -6.0;
    static constexpr double kBeachFadeSeconds = 1.0;
    static constexpr double kTallHeights[3] = {2270.0, 2300.0, 1400.0};
    static constexpr const char* kTallScenes[3] = {"Scene7", "Scene9", "Scene13"};
    static constexpr const char* kLayerNames[4] = {"Mountains", "Clouds", "City", "Front"};
    static constexpr const char* kScenesSheet = "assets/opening/scenes.png";
    static constexpr int kScenesColumns = 6;
    static constexpr int kScenesRows = 6;
    static constexpr const char* kBoxPicture = "assets/opening/box.png";
    static constexpr const char* kArrowPicture = "assets/opening/arrow.png";
    static constexpr const char* kBeachSound = "assets/sounds/ambience/beach.wav";
    static constexpr const char* kTypingSound = "assets/sounds/ui/typing.wav";
    static constexpr Vector2 kBoxSize{960.0, 160.0};
    static constexpr double kBoxBottomMargin = 24.0;
    static constexpr int kTextFontSize = 26;

    static void register_scene();

    OpeningCutscene();

    void _ready() override;
    void _input(InputEvent& event) override;

    bool finished = false;
    bool dialog_open = false;
    std::string last_animation;

    // --- the steps of the scenes' animations ---
    void show_dialog(const std::string& text);
    void hide_dialog();
    void play_beach_ambience();
    void stop_beach_ambience();
    // Ends the storyboard (once): covers the screen, then `ends`.
    void finish();
    void _on_CutsceneSkipButton_skipped();
    bool is_finishing() const { return finished; }
    // The visible canvas height over the base one, applied to the first scene's layers when
    // it is above 1.
    void fit_parallax(double visible_height);

    Signal<> ends;

    AnimationPlayer* get_animation_player() const { return animation_; }
    Control* get_box() const { return box_; }
    TextureRect* get_arrow() const { return arrow_; }
    LabelControl* get_label() const { return label_; }
    AudioStreamPlayer* get_beach() const { return beach_; }
    AudioStreamPlayer* get_typing() const { return typing_; }
    Timer* get_typing_start_timer() const { return typing_start_timer_; }
    Timer* get_typing_timer() const { return typing_timer_; }
    Timer* get_typing_progress_timer() const { return typing_progress_timer_; }
    CutsceneSkipButton* get_skip_button() const { return skip_button_; }
    Node2D* get_scene(const std::string& name) const;
    bool is_dialog_animating() const;

private:
    void build_scenes();
    void build_dialog();
    void play_after(const std::string& name);
    void on_animation_started(const std::string& name);
    void on_animation_finished(const std::string& name);
    void on_typing_start();

    Node2D* scenes_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    CanvasLayer* dialog_layer_ = nullptr;
    Control* box_ = nullptr;
    LabelControl* label_ = nullptr;
    TextureRect* arrow_ = nullptr;
    AudioStreamPlayer* typing_ = nullptr;
    AudioStreamPlayer* beach_ = nullptr;
    Timer* typing_start_timer_ = nullptr;
    Timer* typing_timer_ = nullptr;
    Timer* typing_progress_timer_ = nullptr;
    CutsceneSkipButton* skip_button_ = nullptr;
    std::shared_ptr<Tween> dialog_tween_;
    std::shared_ptr<Tween> beach_tween_;
    double typing_seconds_ = 0.0;
    std::vector<Sprite*> parallax_;
    std::vector<Vector2> parallax_positions_;
};

}  // namespace qm
