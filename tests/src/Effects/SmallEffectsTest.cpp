/*
 * Checks the small visual effects by putting them into a bare level and stepping the clock to
 * moments just before and just after their expected ends. An effect that has ended frees itself,
 * so the tests look at the level's child count or a WeakRef instead of touching the old pointer.
 * The last test shows five effects together and counts drawn pixels around each. Elapsed time
 * accumulates within a test, so the order and length of the runs matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../ServicesFixture.h"
#include "../UI/ScreenPicture.h"
#include "../Utils/CueRecorder.h"
#include "Effects/DamageNumber.h"
#include "Effects/DustEmitter.h"
#include "Effects/ExclamationEmote.h"
#include "Effects/SandCrush.h"
#include "Effects/Smoke.h"
#include "Effects/TestScene.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/MathUtils.h"
#include "engine/core/Node2D.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace qm::test {
namespace {

// One step at 60 frames a second, about 0.0167 s. Tests add one or two of these to a nominal
// duration so that a check falls after the end and not right on it.
constexpr double kFrame = 1.0 / 60.0;

// Effects placed in a level as their creators place them, on a driven clock.
class SmallEffectsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The base set-up has to come first because this line already uses tree. The cast is sound
        // because the scene handed over here is itself a Node2D.
        level = static_cast<Node2D*>(tree->set_current_scene(std::make_unique<Node2D>("Level")));
    }

    // Finds the emitter by name in the tree, so a test must have added a DustEmitter before
    // calling this.
    DustEmitter* singleton_dust() const { return tree->get_singleton_as<DustEmitter>(DustEmitter::kName); }

    // Not owned: the tree holds the scene, and set-up assigns a new one for every test.
    Node2D* level = nullptr;
};

TEST_F(SmallEffectsTest, DamageNumbersShowTheirValueFlyUpFallBackAndGo) {
    auto made = std::make_unique<DamageNumber>();
    made->value = 17;
    made->set_position({100.0, 100.0});
    DamageNumber* first = level->add_child(std::move(made));
    // The move above left made empty, so it can be reused. This second number gets no value and is
    // expected to show the default, 0.
    made = std::make_unique<DamageNumber>();
    made->set_position({100.0, 100.0});
    DamageNumber* second = level->add_child(std::move(made));

    EXPECT_EQ(first->get_label()->get_text(), "17");
    EXPECT_EQ(second->get_label()->get_text(), "0");
    // Offset, velocity, gravity and playing speed vary from number to number, so they are held to
    // their ranges and not to exact values.
    for (DamageNumber* n : {first, second}) {
        EXPECT_LE(std::abs(n->get_position().x - 100.0), DamageNumber::kOffset);
        EXPECT_LE(std::abs(n->get_position().y - 100.0), DamageNumber::kOffset);
        EXPECT_LE(std::abs(n->velocity.x), DamageNumber::kVelocityX);
        EXPECT_GE(n->velocity.y, DamageNumber::kVelocityYMin);
        EXPECT_LE(n->velocity.y, DamageNumber::kVelocityYMax);
        EXPECT_GE(n->gravity, DamageNumber::kGravityMin);
        EXPECT_LE(n->gravity, DamageNumber::kGravityMax);
        const double speed = n->get_animation_player()->get_speed_scale();
        EXPECT_GE(speed, DamageNumber::kSpeedMin);
        EXPECT_LE(speed, DamageNumber::kSpeedMax);
    }
    EXPECT_NE(first->get_position(), second->get_position()) << "each draws its own offset";
    EXPECT_NE(first->velocity, second->velocity);
    EXPECT_NE(first->gravity, second->gravity);

    // Up, slowing, and back down under its gravity.
    const double start_y = first->get_position().y;
    const double v0 = first->velocity.y;
    const double g = first->gravity;
    run(0.1);
    EXPECT_LT(first->get_position().y, start_y);
    // Velocity grows linearly with time, which allows the tight tolerance. For example, a start of
    // -50 under a gravity of 300 would give -50 + 300 * 0.1 = -20.
    EXPECT_NEAR(first->velocity.y, v0 + g * 0.1, 1e-6);
    run(0.3);
    EXPECT_GT(first->velocity.y, 0.0) << "falling by now";

    // The number frees itself during the next run, after which the raw pointer must not be used;
    // the weak reference then gives null.
    WeakRef<DamageNumber> alive(first);
    // Dividing by the lowest speed gives the longest time the animation can take, so the wait is
    // enough whatever speed was drawn.
    run(DamageNumber::kSpawnSeconds / DamageNumber::kSpeedMin);
    EXPECT_FALSE(alive.get()) << "its animation ended with despawn";
}

TEST_F(SmallEffectsTest, FootDustTrailsBehindTheActorAndTurnsForTheRight) {
    auto* dust = add(std::make_unique<DustEmitter>());
    struct Case {
        Vector2 dir;
        double degrees;
    };
    // Moving right is the one direction that turns the burst, by -90 degrees; left, up and down
    // leave it unrotated.
    for (const Case& c : {Case{{1, 0}, -90.0}, Case{{-1, 0}, 0.0}, Case{{0, -1}, 0.0}, Case{{0, 1}, 0.0}}) {
        Node2D* actor = level->add_child(std::make_unique<Node2D>("Actor"));
        // A part that is already there makes the child order worth checking: the burst has to go
        // in at index 0, ahead of Body, to be drawn behind it.
        actor->add_child(std::make_unique<Node2D>("Body"));
        CPUParticles2D* burst = dust->emit_dust(actor, c.dir);
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(actor->get_child(0), burst) << "drawn behind the actor's other parts";
        EXPECT_EQ(burst->get_name(), "FootDust");
        EXPECT_EQ(burst->get_position(), Vector2(0.0, -1.0));
        EXPECT_NEAR(burst->get_rotation(), math::deg_to_rad(c.degrees), 1e-9) << c.dir.x << ", " << c.dir.y;
        EXPECT_TRUE(burst->is_emitting());
        EXPECT_NE(burst->get_texture(), nullptr) << "a puff of the dust sheet";
        WeakRef<CPUParticles2D> alive(burst);
        // Stops 0.1 s short of the duration, when the burst must still exist; the next run goes
        // two frames past it.
        run(DustEmitter::kDustDuration - 0.1);
        EXPECT_TRUE(alive.get());
        run(0.1 + 2 * kFrame);
        EXPECT_FALSE(alive.get());
        // The burst is a child of the actor while its timer is a child of the emitter, so the two
        // have to be checked separately.
        EXPECT_EQ(dust->get_child_count(), 0u) << "its timer went too";
        actor->free();
    }

    // An actor freed first takes its burst along; the timer still ends and goes.
    Node2D* actor = level->add_child(std::make_unique<Node2D>("Actor"));
    dust->emit_dust(actor, {1, 0});
    actor->free();
    // The timer runs out here with its burst already gone, so its ending must cope with a missing
    // burst.
    run(DustEmitter::kDustDuration + 2 * kFrame);
    EXPECT_EQ(dust->get_child_count(), 0u);
}

TEST_F(SmallEffectsTest, TheExclamationPopsInBobsAndFreesItselfOnceHidden) {
    // Created before ui_show so that the cue played there is counted.
    CueRecorder cues;
    ExclamationEmote* emote = level->add_child(std::make_unique<ExclamationEmote>());
    Sprite* sprite = emote->get_sprite();
    EXPECT_DOUBLE_EQ(sprite->get_modulate().a, 0.0) << "transparent until shown";
    emote->ui_show();
    EXPECT_EQ(cues.plays_of("ui/exclamation.wav"), 1);
    EXPECT_EQ(emote->get_animation_player()->get_current_animation(), "pop");
    run(ExclamationEmote::kShowSeconds / 2.0);
    EXPECT_GT(sprite->get_scale().x, ExclamationEmote::kHiddenScale);
    // One frame beyond the full showing time, so the pop has finished and the idle animation has
    // been started.
    run(ExclamationEmote::kShowSeconds / 2.0 + kFrame);
    EXPECT_NEAR(sprite->get_scale().x, ExclamationEmote::kShownScale, 1e-9);
    EXPECT_NEAR(sprite->get_modulate().a, 1.0, 1e-9);
    EXPECT_EQ(emote->get_animation_player()->get_current_animation(), "idle") << "the pop hands over to the bob";

    // Hidden halfway into a new showing, it shrinks from where it got to.
    emote->ui_hide();
    run(ExclamationEmote::kShowSeconds + kFrame);
    EXPECT_EQ(level->get_child_count(), 0u) << "freed once transparent";

    ExclamationEmote* again = level->add_child(std::make_unique<ExclamationEmote>());
    again->ui_show();
    run(ExclamationEmote::kShowSeconds / 3.0);
    const double reached = again->get_sprite()->get_scale().x;
    // The margin of 0.2 leaves room for the pop to be larger than its final size at this moment.
    ASSERT_LT(reached, ExclamationEmote::kShownScale + 0.2);
    again->ui_hide();
    tree->step(kFrame);
    // One frame into hiding, the scale may be at most 0.05 above where the pop was stopped. A hide
    // that began from a fixed full size could exceed that.
    EXPECT_LT(again->get_sprite()->get_scale().x, reached + 0.05) << "no jump back to a full start";
    run(ExclamationEmote::kShowSeconds + kFrame);
    EXPECT_EQ(level->get_child_count(), 0u);
}

TEST_F(SmallEffectsTest, EachSmokeKindPlaysItsPuffAndGoes) {
    struct Case {
        std::function<void(Smoke&)> start;
        const char* animation;
        int frames;
    };
    // The three starters differ in animation name and length: smoke1 has kSmallPuffFrames frames,
    // the other two kSheetFrames.
    for (const Case& c : {Case{[](Smoke& s) { s.smoke_up(); }, "smoke1", Smoke::kSmallPuffFrames},
                          Case{[](Smoke& s) { s.big_smoke(); }, "smoke2", Smoke::kSheetFrames},
                          Case{[](Smoke& s) { s.big_smoke2(); }, "smoke3", Smoke::kSheetFrames}}) {
        Smoke* smoke = level->add_child(std::make_unique<Smoke>());
        c.start(*smoke);
        EXPECT_EQ(smoke->get_sprite()->get_animation(), c.animation);
        EXPECT_EQ(smoke->get_sprite()->get_sprite_frames()->get_frame_count(c.animation), c.frames);
        // Each puff must outlast 0.1 s and be over by 1.1 s. The level holds nothing else, so its
        // child count tells whether the smoke is still there.
        run(0.1);
        EXPECT_EQ(level->get_child_count(), 1u) << c.animation;
        run(1.0);
        EXPECT_EQ(level->get_child_count(), 0u) << c.animation << " ended and freed it";
    }
}

TEST_F(SmallEffectsTest, SandCrushBurstsAndGoesWithItsLifeTimer) {
    SandCrush* crush = level->add_child(std::make_unique<SandCrush>());
    crush->set_emitting(true);
    run(0.1);
    EXPECT_GT(crush->get_live_count(), 0);
    // With the 0.1 s already run, this ends one frame before kLifeSeconds, and the two frames
    // below end one frame after it.
    run(SandCrush::kLifeSeconds - 0.1 - kFrame);
    EXPECT_EQ(level->get_child_count(), 1u);
    run(2 * kFrame);
    EXPECT_EQ(level->get_child_count(), 0u);
}

TEST_F(SmallEffectsTest, TheTestSceneCountsItsLivesDownAndKeepsTheRowCentred) {
    auto* layer = level->add_child(std::make_unique<CanvasLayer>("Screen"));
    TestScene* scene = layer->add_child(std::make_unique<TestScene>());
    // A width of 1280 puts the middle at 640, the value the centring check below expects.
    scene->set_size({1280.0, 720.0});
    const double top = scene->get_row()->get_position().y;
    // Counts visible children, because the row may keep hidden ones that no longer stand for a
    // life.
    auto shown = [&] {
        int n = 0;
        for (size_t i = 0; i < scene->get_row()->get_child_count(); ++i) {
            if (static_cast<CanvasItem*>(scene->get_row()->get_child(i))->is_visible()) ++n;
        }
        return n;
    };
    // Larger than any real row, so the first width comparison passes.
    double last_width = 1e9;
    // One value for each tick: the count goes down to 0, and the tick after that starts again at
    // 4.
    for (int expected : {3, 2, 1, 0, 4, 3}) {
        run(TestScene::kTickSeconds);
        EXPECT_EQ(scene->hp, expected);
        EXPECT_EQ(shown(), expected);
        const Rect2 row = scene->get_row()->get_rect();
        EXPECT_NEAR(row.position.x + row.size.x / 2.0, 640.0, 0.5) << "centred";
        EXPECT_DOUBLE_EQ(row.position.y, top);
        // At 0 nothing is shown, and at 4 the row grows back from empty, so the width is not
        // compared for those two. The 3 that follows is measured against the full row.
        if (expected > 0 && expected < 4) {
            EXPECT_LT(row.size.x, last_width) << "shrinks to what it shows";
        }
        last_width = row.size.x;
    }
}

TEST_F(SmallEffectsTest, TheEffectsShowOverTheGround) {
    add(std::make_unique<DustEmitter>());
    level->set_scale({4.0, 4.0});
    auto number = std::make_unique<DamageNumber>();
    number->value = 12;
    number->set_position({40.0, 60.0});
    level->add_child(std::move(number));
    ExclamationEmote* emote = level->add_child(std::make_unique<ExclamationEmote>());
    emote->set_position({100.0, 60.0});
    emote->ui_show();
    Smoke* smoke = level->add_child(std::make_unique<Smoke>());
    smoke->set_position({160.0, 60.0});
    smoke->big_smoke();
    Node2D* walker = level->add_child(std::make_unique<Node2D>("Walker"));
    walker->set_position({220.0, 60.0});
    singleton_dust()->emit_dust(walker, {-1.0, 0.0});
    SandCrush* crush = level->add_child(std::make_unique<SandCrush>());
    crush->set_position({280.0, 60.0});
    crush->set_emitting(true);
    // Long enough for the effects to have drawn something, short enough that none has ended.
    run(0.2);
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    picture.draw(*tree, "small_effects.png");
    // Each effect draws around its place (four screen pixels to one world pixel).
    for (double x : {40.0, 100.0, 160.0, 220.0, 280.0}) {
        // For x = 40 the window starts at (120, 120) and is 80 by 160, reaching 120 pixels above
        // the effect's place and 40 below it. The places are 240 screen pixels apart, so the
        // windows never overlap and one effect cannot pass for its neighbour.
        EXPECT_GT(picture.not_ground(static_cast<int>(x * 4) - 40, 60 * 4 - 120, 80, 160), 20) << "at " << x;
    }
}

}  // namespace
}  // namespace qm::test
