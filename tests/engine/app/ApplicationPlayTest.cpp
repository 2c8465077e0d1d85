/*
 * Plays scripts of timed input steps through a whole Application and checks what a scene sees of
 * them. A test writes its script to a temporary folder, sets a Recorder as the current scene, runs
 * the application to its end and then reads the recorded frames, the saved pictures and the
 * collected error lines. The output tests run twice, headless and in a window, since both must
 * play a script alike. Frames count from 1 in scripts and from 0 in the recorded list, so f[2] is
 * frame 3.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "../core/TempDir.h"
#include "engine/app/Application.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/FillRect.h"
#include "engine/render/RenderServer.h"
#include "engine/render/SpriteFrames.h"
#include "engine/render/Texture.h"
#include "engine/render/ViewportStretch.h"

namespace qm::test {
namespace {

constexpr const char* kAction = "jump";

// What the game sees of the input in each frame, and a square whose grey level counts the
// frames it has run, so a picture tells which frame it shows.
class Recorder : public FillRect {
public:
    struct Frame {
        bool just_pressed = false;
        bool pressed = false;
        bool just_released = false;
        double strength = 0.0;
        Vector2 pointer;
    };
    Recorder() : FillRect("Recorder") {
        set_size({64, 64});
        set_position({100, 50});
    }
    void _process(double) override {
        const Input& input = Input::get();
        frames.push_back({input.is_action_just_pressed(kAction), input.is_action_pressed(kAction),
                          input.is_action_just_released(kAction), input.get_action_strength(kAction),
                          input.get_mouse_position()});
        // The count sits in the red channel, ten steps a frame: 20 in frame 2, 70 in frame 7. Past
        // frame 25 the byte wraps round, so pictures meant to tell their frame must be taken
        // before that.
        set_color(Color::from_rgba8(static_cast<uint8_t>(frames.size() * 10), 200, 40));
        // Called after the frame is recorded, so the number passed is that of the frame now
        // running, counted from 1.
        if (on_frame) on_frame(frames.size());
    }
    // Routed events, as devices' events are, with the frame they arrive in.
    void _input(InputEvent& event) override { routed.push_back(std::to_string(frames.size() + 1) + " " + event.as_text()); }
    void _draw(Canvas& canvas) override {
        // Counts real draws apart from frames run, which shows whether undrawn frames were truly
        // skipped.
        ++draws;
        FillRect::_draw(canvas);
    }

    std::vector<Frame> frames;
    std::vector<std::string> routed;
    int draws = 0;
    std::function<void(size_t frame)> on_frame;
};

class ApplicationPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ViewportStretch::main().set_shrink(1.0);
        InputMap::get().add_action(kAction);
        // Keeps only error lines, for the tests that look for a message. The sink holds this
        // fixture's pointer, so TearDown must put the old one back before the fixture goes.
        previous_sink_ = Log::set_sink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors_ += std::string(line) + "\n";
        });
    }
    void TearDown() override {
        Log::set_sink(previous_sink_);
        // The input map is shared by the whole process, so the action would otherwise stay for the
        // tests that follow.
        InputMap::get().erase_action(kAction);
    }

    std::string script(const std::string& text) {
        const std::string path = dir_.file("steps.txt");
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the path is handed out. Every call writes the same file anew.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    AppOptions options(const std::string& play, long frames = -1, bool headless = true) {
        AppOptions o;
        o.headless = headless;
        o.frames = frames;
        o.play = play;
        return o;
    }
    static Color pixel_of(const std::string& png, int x, int y) {
        auto t = Texture::load(png);
        // A picture that could not be loaded gives transparent black, so the comparison fails
        // instead of the test crashing.
        return t ? t->get_pixel(x, y) : Color{0, 0, 0, 0};
    }

    TempDir dir_;
    std::string errors_;
    Log::Sink previous_sink_;
};

// Headless, and in a window (SDL's dummy display in tests).
class ApplicationPlayOutputTest : public ApplicationPlayTest, public ::testing::WithParamInterface<bool> {
protected:
    bool headless() const { return GetParam(); }
};

TEST_P(ApplicationPlayOutputTest, InputStepsArriveAtTheirFramesAsADevicesEventsDo) {
    // In the window the player would carry on after the last step: this run quits.
    const std::string steps = "3 press jump 0.5\n4 pointer 100 50.5\n5 release jump\n";
    Application app(options(script(headless() ? steps : steps + "5 quit\n"), -1, headless()));
    // The tree owns the scene and app owns the tree, so the recorder can still be read after run
    // has returned, as long as app lives.
    auto* recorder = static_cast<Recorder*>(app.tree().set_current_scene(std::make_unique<Recorder>()));
    EXPECT_EQ(app.run(), 0);
    // Headless with no quit and no --frames, the run ends with the last step.
    const auto& f = recorder->frames;
    // Stops the test here if frames are missing, as the lines below index the list directly.
    ASSERT_EQ(f.size(), 5u);
    EXPECT_FALSE(f[1].pressed);
    EXPECT_TRUE(f[2].just_pressed);
    EXPECT_DOUBLE_EQ(f[2].strength, 0.5);
    EXPECT_TRUE(f[3].pressed);
    EXPECT_FALSE(f[3].just_pressed);
    EXPECT_TRUE(f[4].just_released);
    // The pointer stays at the origin until its step in frame 4 moves it.
    EXPECT_EQ(f[2].pointer, Vector2());
    EXPECT_EQ(f[3].pointer, Vector2(100, 50.5));
    // Through the router to the nodes' input handlers, like keys and buttons.
    ASSERT_EQ(recorder->routed.size(), 3u);
    // Events arrive before their frame's _process. Two frames are recorded by then, and the
    // recorder's size plus one gives the 3.
    EXPECT_EQ(recorder->routed[0], "3 Action jump pressed");
    // rfind from position 0 can only match at the start, so this checks the beginning and leaves
    // the rest of the text open.
    EXPECT_EQ(recorder->routed[1].rfind("4 Mouse motion", 0), 0u) << recorder->routed[1];
    EXPECT_EQ(recorder->routed[2], "5 Action jump released");
}

// A pointer move from the device, polled at the start of the next frame.
void push_device_pointer(int x, int y) {
    // The braces zero the fields not set here. SDL copies the event into its queue, so the local
    // may go.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

TEST_P(ApplicationPlayOutputTest, TheDevicesAreIgnoredUntilTheLastStepHasPlayed) {
    Application app(options(script("4 pointer 100 50\n5 wait\n"), 8, headless()));
    auto* recorder = static_cast<Recorder*>(app.tree().set_current_scene(std::make_unique<Recorder>()));
    recorder->on_frame = [](size_t frame) {
        // This would show in frame 3 if the device were heard; the checks find the origin there
        // and the script's own point in frame 4.
        if (frame == 2) push_device_pointer(700, 400);  // while the script plays
        // The script ended with frame 5, so this move counts and shows in frame 7, which is f[6].
        if (frame == 6) push_device_pointer(300, 200);  // after its last step
    };
    EXPECT_EQ(app.run(), 0);
    const auto& f = recorder->frames;
    ASSERT_EQ(f.size(), 8u);  // --frames ends it
    EXPECT_EQ(f[2].pointer, Vector2());
    EXPECT_EQ(f[3].pointer, Vector2(100, 50));
    EXPECT_EQ(f[6].pointer, Vector2(300, 200));
}

TEST_P(ApplicationPlayOutputTest, PicturesShowTheirFrameAndOnlyTheyAreDrawnHeadless) {
    const std::string first = dir_.file("first.png");
    const std::string last = dir_.file("last.png");
    // Two steps share frame 7: the picture is still taken although the quit stands in the same
    // frame.
    Application app(options(script("2 screenshot " + first + "\n7 screenshot " + last + "\n7 quit\n"), 1000, headless()));
    auto* recorder = static_cast<Recorder*>(app.tree().set_current_scene(std::make_unique<Recorder>()));
    RenderServer* render = app.find_server<RenderServer>();
    // Asked of the renderer itself, so the expected draws follow the output really in use and not
    // the test's parameter.
    const bool windowed = render->get_renderer().get_kind() == Renderer::Kind::Window;
    EXPECT_EQ(render->is_drawing_every_frame(), windowed);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(recorder->frames.size(), 7u);  // the quit step ends it long before --frames
    // The square covers 100 to 164 across and 50 to 114 down, so (120, 70) lies well inside it.
    EXPECT_EQ(pixel_of(first, 120, 70), Color::from_rgba8(20, 200, 40));
    EXPECT_EQ(pixel_of(last, 120, 70), Color::from_rgba8(70, 200, 40));
    // Each picture draws its frame; a window draws every frame besides.
    EXPECT_EQ(recorder->draws, windowed ? 7 + 2 : 2);
}

INSTANTIATE_TEST_SUITE_P(Outputs, ApplicationPlayOutputTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Headless" : "Window"; });

TEST_F(ApplicationPlayTest, FramesEndAScriptRunEarlyAndAPictureThatCannotBeSavedFailsIt) {
    // The limit of 4 frames comes before the quit in frame 9. The folder does not exist, so the
    // picture of frame 2 can't be written.
    Application app(options(script("2 screenshot " + dir_.file("no-folder/x.png") + "\n9 quit\n"), 4));
    auto* recorder = static_cast<Recorder*>(app.tree().set_current_scene(std::make_unique<Recorder>()));
    // The failed picture does not stop the run, which still reaches its fourth frame; it shows in
    // the exit code and in an error that names the script's line.
    EXPECT_EQ(app.run(), 1);
    EXPECT_EQ(recorder->frames.size(), 4u);
    EXPECT_NE(errors_.find("line 1: could not save the picture"), std::string::npos) << errors_;
}

TEST_F(ApplicationPlayTest, AHeadlessScriptWithoutStepsRunsOneFrame) {
    Application app(options(script("# nothing to do yet\n")));
    auto* recorder = static_cast<Recorder*>(app.tree().set_current_scene(std::make_unique<Recorder>()));
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(recorder->frames.size(), 1u);
}

TEST_F(ApplicationPlayTest, ConsoleStepsAreTypedIntoTheRegisteredConsoleAtTheirFrame) {
    // The two spaces before the 2 are there on purpose, to show that the text is passed on
    // unchanged.
    Application app(options(script("4 console add_item 00001  2\n4 wait\n")));
    auto* recorder = static_cast<Recorder*>(app.tree().set_current_scene(std::make_unique<Recorder>()));
    std::vector<std::string> typed;
    app.set_console_handler([&](const std::string& line) {
        typed.push_back(std::to_string(recorder->frames.size()) + ": " + line);
    });
    EXPECT_EQ(app.run(), 0);
    // Before frame 4 runs, with the text as written (the console splits it itself).
    EXPECT_EQ(typed, std::vector<std::string>{"3: add_item 00001  2"});
}

TEST_F(ApplicationPlayTest, AScriptThatCannotBePlayedIsRefusedBeforeTheFirstFrame) {
    const struct {
        std::string text;  // empty: no file at all
        std::string says;
    } cases[] = {
        {"", ": there is no such script file"},
        {"1 press jump\n\n# the name is wrong\n20 press jmup\n", ":4: unknown input action 'jmup'"},
        {"1 press jump\n2 release\n", ":2: release needs the name"},
        {"5 wait\n3 quit\n", ":2: frame 3 comes before frame 5"},
        {"1 wait\n2 wait\n3 console help\n", ":3: there is no developer console"},
    };
    for (const auto& c : cases) {
        // The cases share one collector, so an earlier message could otherwise satisfy a later
        // check.
        errors_.clear();
        const std::string path = c.text.empty() ? dir_.file("missing.txt") : script(c.text);
        // No console handler is set on this application, and the last case relies on that.
        Application app(options(path, 100));
        auto* recorder = static_cast<Recorder*>(app.tree().set_current_scene(std::make_unique<Recorder>()));
        EXPECT_EQ(app.run(), Application::kRefusedExitCode) << c.text;
        EXPECT_TRUE(recorder->frames.empty()) << c.text;
        EXPECT_NE(errors_.find(path + c.says), std::string::npos) << errors_;
    }
}

// A scene whose look moves on every frame by its animation, particles and a tween.
std::unique_ptr<Node2D> moving_scene() {
    auto root = std::make_unique<Node2D>("Moving");
    auto frames = std::make_shared<SpriteFrames>();
    frames->add_animation("blink");
    for (const Color& c : {Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}}) {
        auto t = Texture::create(16, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) t->set_pixel(x, y, c);
        }
        frames->add_frame("blink", t);
    }
    frames->set_animation_speed("blink", 7.0);
    auto sprite = std::make_unique<AnimatedSprite>("Blink");
    sprite->set_sprite_frames(frames);
    sprite->set_position({300, 300});
    sprite->play("blink");
    root->add_child(std::move(sprite));

    auto sparks = std::make_unique<CPUParticles2D>("Sparks");
    // A fixed seed makes both runs throw the same sparks. With a random one the pictures would
    // differ however the frames were drawn.
    sparks->set_seed(11);
    sparks->set_amount(40);
    sparks->set_lifetime(0.7);
    sparks->set_position({640, 360});
    sparks->set_initial_velocity(200);
    sparks->set_spread(180);
    auto dot = Texture::create(3, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) dot->set_pixel(x, y, {1, 1, 0.4});
    }
    sparks->set_texture(dot);
    root->add_child(std::move(sparks));

    auto* box = root->add_child(std::make_unique<FillRect>("Box"));
    box->set_size({40, 40});
    box->set_color({0.9, 0.5, 0.1});
    Tween::create(box)->tween_property(CanvasProperties::position(box), Vector2(1000, 500), 2.0);
    return root;
}

// Runs the same script and scene twice, once drawing all frames and once only the two pictures.
// The last pictures must agree in every pixel, so animation, particles and tween may not depend on
// being drawn.
TEST_F(ApplicationPlayTest, AnUndrawnFrameMovesOnAsADrawnOneDoes) {
    auto picture_after = [&](bool draw_every_frame, const std::string& name) {
        const std::string first = dir_.file(name + "-first.png");
        const std::string last = dir_.file(name + "-last.png");
        // Local to the lambda, so the first application is gone before the second one starts.
        Application app(options(script("1 screenshot " + first + "\n97 screenshot " + last + "\n")));
        app.find_server<RenderServer>()->set_drawing_every_frame(draw_every_frame);
        app.tree().set_current_scene(moving_scene());
        EXPECT_EQ(app.run(), 0);
        return std::make_pair(Texture::load(first), Texture::load(last));
    };
    const auto drawn = picture_after(true, "drawn");
    const auto undrawn = picture_after(false, "undrawn");
    ASSERT_TRUE(drawn.first && drawn.second && undrawn.first && undrawn.second);
    int moved = 0;
    int differ = 0;
    for (int y = 0; y < drawn.second->get_height(); ++y) {
        for (int x = 0; x < drawn.second->get_width(); ++x) {
            // A bool adds 0 or 1, so these count pixels.
            moved += drawn.first->get_pixel(x, y) != drawn.second->get_pixel(x, y);
            differ += drawn.second->get_pixel(x, y) != undrawn.second->get_pixel(x, y);
        }
    }
    // Guards the check after it: two pictures of a scene that stood still would agree as well and
    // prove nothing.
    EXPECT_GT(moved, 1000);  // the scene did change between the pictures
    EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace qm::test
