/*
 * Takes a small crate through the life of a world object: popping in, hiding, being saved and
 * loaded, turning, leaving the screen and being destroyed. The crate is registered as a scene so
 * that a saved record can name it and a fresh instance can be made from that name. Most changes
 * finish over later frames, so the tests step physics and tree by hand and look at the states in
 * between. Loading is tried both before an object enters the tree and on one already living there,
 * since the two take effect at different moments.
 */
#include "Objects/GenericObject.h"

#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "Actor/PlayerLayers.h"
#include "Objects/GenericInteractionArea.h"
#include "Objects/RotateController.h"
#include "Utils/GameUtils.h"
#include "engine/core/Json.h"
#include "engine/core/ValueText.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

constexpr const char* kCrateScene = "tests/Crate";
constexpr double kFrame = 1.0 / 60.0;

// A small world object as a scene would make it: a sprite and a turning controller.
std::unique_ptr<Node> make_crate() {
    // The child must be called Sprite: the turning controller and the fixture's sprite_of both
    // look it up by that name.
    auto root = std::make_unique<GenericObject>("Crate");
    root->rotateable = true;
    auto* sprite = root->add_child(std::make_unique<Sprite>("Sprite"));
    sprite->set_hframes(4);
    sprite->set_vframes(4);
    auto* rotate = root->add_child(std::make_unique<RotateController>());
    // The path starts at the controller, so it climbs to the crate before going down to the
    // sprite.
    rotate->sprite_path = "../Sprite";
    // The saved direction is an index into this list, 0 to 3; the four by four sheet has sixteen
    // frames, so 10 to 13 exist.
    rotate->sprite_frames = {10, 11, 12, 13};
    return root;
}

class GenericObjectTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Registration has to come before crate(), which makes its instances by this name.
        SceneRegistry::add(kCrateScene, make_crate, true);
        level = tree->set_current_scene(std::make_unique<Node2D>("Level"));
    }
    // The level owns the new crate, and the returned pointer is good until the crate is freed.
    // Tests that load a record before the crate enters the tree make their instance themselves.
    GenericObject* crate() {
        auto made = SceneRegistry::instance_as<GenericObject>(kCrateScene);
        return level->add_child(std::move(made));
    }
    // Physics runs before the tree in each frame, so overlaps found by a step are reported before
    // that frame's tree work.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            PhysicsWorld::of(*tree).step(kFrame);
            tree->step(kFrame);
        }
    }
    static Sprite* sprite_of(GenericObject* o) { return o->get_node_as<Sprite>("Sprite"); }
    static int frame_of(GenericObject* o) { return sprite_of(o)->get_frame(); }

    Node* level = nullptr;
};

TEST_F(GenericObjectTest, PopsInFromAQuarterAndFadesIn) {
    GenericObject* o = crate();
    EXPECT_EQ(sprite_of(o)->get_scale(), Vector2(0.0, 0.0)) << "nothing shows before the pop-in runs";
    frames(2);
    // Two frames in, the crate is past a fifth of its size and still partly transparent; by frame
    // 22, about 0.37 seconds, both have reached 1.
    EXPECT_GT(sprite_of(o)->get_scale().x, 0.2);
    EXPECT_LT(sprite_of(o)->get_modulate().a, 1.0);
    frames(20);
    EXPECT_NEAR(sprite_of(o)->get_scale().x, 1.0, 1e-9);
    EXPECT_NEAR(sprite_of(o)->get_modulate().a, 1.0, 1e-9);
}

TEST_F(GenericObjectTest, DestructionAnnouncesOnceAndFreesAfterItsAnimation) {
    GenericObject* o = crate();
    // A weak reference can be asked after the object is freed, when the raw pointer can no longer
    // be used.
    WeakRef<GenericObject> alive(o);
    int destroyed = 0;
    o->destroyed.connect([&] { ++destroyed; });
    o->destruct();
    EXPECT_EQ(destroyed, 0) << "not destructable: nothing at all";
    o->destructable = true;
    o->destruct();
    // The first call cleared destructable, so the second is turned away and the signal stays at
    // one.
    o->destruct();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(o->destructable);
    // Five frames are about 0.08 seconds, within the shrinking; the twenty after that outlast it.
    frames(5);
    EXPECT_TRUE(alive) << "still shrinking";
    frames(20);
    EXPECT_FALSE(alive);

    GenericObject* forced = crate();
    int forced_count = 0;
    forced->destroyed.connect([&] { ++forced_count; });
    forced->force_destruct();
    // The flag does not guard this path, so a listener to destroyed can be called twice for one
    // object.
    forced->force_destruct();
    EXPECT_EQ(forced_count, 2) << "force_destruct never asks";
}

TEST_F(GenericObjectTest, WithoutASpriteIsFreedAtTheEndOfTheFrameAndHoeingDestroysADestructableObject) {
    auto* bare = level->add_child(std::make_unique<GenericObject>("Bare"));
    WeakRef<GenericObject> alive(bare);
    bare->player_hoe_ground.emit();
    frames(1);
    EXPECT_TRUE(alive) << "not destructable: the hoe leaves it";
    bare->destructable = true;
    bare->player_hoe_ground.emit();
    // With no sprite there is nothing to animate, but the freeing still waits for the end of the
    // frame, so the pointer holds until the step below.
    EXPECT_TRUE(alive);
    frames(1);
    EXPECT_FALSE(alive);

    GenericObject* instant = crate();
    WeakRef<GenericObject> instant_alive(instant);
    // Skipping the animation does not skip the permission: destructable is still false here, and
    // the crate stays.
    instant->instant_destruct();
    frames(1);
    EXPECT_TRUE(instant_alive);
    instant->destructable = true;
    instant->instant_destruct();
    frames(1);
    EXPECT_FALSE(instant_alive) << "no animation even with a sprite";
}

TEST_F(GenericObjectTest, HiddenStateSwitchesLayersAndInteractionAndRemembersThem) {
    GenericObject* o = crate();
    o->interactable = true;
    // Starting with the constructions bit off makes both changes visible: hiding turns it on, and
    // showing must bring back the off state rather than a fixed value.
    o->set_collision_layer_bit(GameUtils::CONSTRUCTIONS_BIT, false);
    o->enable_hidden();
    EXPECT_TRUE(o->hidden);
    EXPECT_FALSE(o->interactable);
    EXPECT_FALSE(o->get_collision_layer_bit(GameUtils::WORLD_BIT));
    EXPECT_TRUE(o->get_collision_layer_bit(GameUtils::CONSTRUCTIONS_BIT));
    EXPECT_EQ(o->get_modulate().a, 0.0);
    o->disable_hidden();
    EXPECT_TRUE(o->interactable);
    EXPECT_TRUE(o->get_collision_layer_bit(GameUtils::WORLD_BIT));
    EXPECT_FALSE(o->get_collision_layer_bit(GameUtils::CONSTRUCTIONS_BIT));
    EXPECT_EQ(o->get_modulate().a, 1.0);

    // Never hidden: the remembered values are still false.
    GenericObject* fresh = crate();
    fresh->interactable = true;
    fresh->set_collision_layer_bit(GameUtils::CONSTRUCTIONS_BIT, true);
    // Showing writes the remembered values whether or not hiding came first, so the two true
    // settings above are overwritten with false.
    fresh->disable_hidden();
    EXPECT_FALSE(fresh->interactable);
    EXPECT_FALSE(fresh->get_collision_layer_bit(GameUtils::CONSTRUCTIONS_BIT));
}

TEST_F(GenericObjectTest, RecordKeepsMetadataInOrderAndRestoresHiddenAndPosition) {
    GenericObject* o = crate();
    o->set_position({40.0, 72.0});
    // The keys are out of alphabetical order on purpose: a container that sorts them would fail
    // the order checks below.
    o->set_meta("zeta", 1);
    o->set_meta("alpha", "two");
    o->set_meta("mid", Value::array({3, 4}));
    int about = 0;
    // The handler adds a fourth key during the save, after the three set above.
    o->about_to_save.connect([&] {
        ++about;
        o->set_meta("written_on_save", true);
    });
    o->enable_hidden();
    // The record goes through text and back, so what is checked is what a save file could hold,
    // not just the value in memory.
    const Value saved = *Json::parse(Json::stringify(o->persist_save()));
    EXPECT_EQ(about, 1);
    EXPECT_EQ(saved["filename"], kCrateScene);
    EXPECT_EQ(saved["path"], o->get_path());
    EXPECT_EQ(saved["hidden"], true);
    ASSERT_EQ(saved["meta"].size(), 4u);
    // Metadata is saved as an array of key and value pairs, which keeps the order through the text
    // form.
    EXPECT_EQ(saved["meta"][0], Value::array({"zeta", 1}));
    EXPECT_EQ(saved["meta"][1], Value::array({"alpha", "two"}));
    EXPECT_EQ(saved["meta"][3][0], "written_on_save") << "about_to_save runs before the metadata is read";

    // A new instance gets the record before it is in the tree; hidden applies when ready.
    auto made = SceneRegistry::instance_as<GenericObject>(kCrateScene);
    int loaded = 0;
    made->loaded.connect([&] { ++loaded; });
    // The metadata can be read and loaded is emitted at once, still outside the tree; position and
    // hidden state are checked after add_child.
    made->persist_load(saved);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(made->get_meta("alpha"), "two");
    GenericObject* copy = level->add_child(std::move(made));
    EXPECT_EQ(copy->get_position(), Vector2(40.0, 72.0));
    EXPECT_TRUE(copy->hidden);
    EXPECT_FALSE(copy->get_collision_layer_bit(GameUtils::WORLD_BIT));
    const Value& meta = copy->get_meta_dictionary();
    std::vector<std::string> keys;
    for (auto it = meta.begin(); it != meta.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid", "written_on_save"}));

    // "hidden" false shows a living hidden object again; a fixed object keeps its place.
    Value shown = saved;
    shown["hidden"] = false;
    // Positions are written as text in a record, so the changed one is built with the same helper
    // type.
    shown["global_position"] = ValueText::from_vector2({500.0, 500.0});
    // With this off, the load ignores the 500, 500 in the record and the crate stays at 40, 72,
    // while the hidden state is still applied.
    copy->restore_position = false;
    copy->persist_load(shown);
    EXPECT_FALSE(copy->hidden);
    EXPECT_TRUE(copy->get_collision_layer_bit(GameUtils::WORLD_BIT));
    EXPECT_EQ(copy->get_position(), Vector2(40.0, 72.0));
}

TEST_F(GenericObjectTest, RotationSurvivesARecordAndBadSavedDirectionsAreMissing) {
    GenericObject* o = crate();
    o->rotate_object.emit();
    o->rotate_object.emit();
    // Two turns from frame 10 reach index 2, which is frame 12. The copy's further turn gives 13
    // and stores index 3.
    EXPECT_EQ(frame_of(o), 12);
    const Value saved = *Json::parse(Json::stringify(o->persist_save()));

    auto made = SceneRegistry::instance_as<GenericObject>(kCrateScene);
    made->persist_load(saved);
    GenericObject* copy = level->add_child(std::move(made));
    EXPECT_EQ(frame_of(copy), 12);
    copy->rotate_object.emit();
    EXPECT_EQ(frame_of(copy), 13);
    EXPECT_EQ(copy->get_meta(RotateController::kDirMeta), 3);

    // Two values lie just outside 0 to 3, one is not whole and one is text. The crate stands at
    // 13, so reading 1.5 as 1 or the text as 2 would show up as frame 11 or 12.
    for (const Value& bad : {Value(-1.0), Value(4.0), Value(1.5), Value("2")}) {
        Value record = saved;
        // The whole metadata list is replaced, leaving the direction as its one entry.
        record["meta"] = Value::array({Value::array({RotateController::kDirMeta, bad})});
        copy->persist_load(record);
        EXPECT_EQ(frame_of(copy), 13) << bad.dump();
    }
}

TEST_F(GenericObjectTest, StopsDrawingOffScreenWhateverItsHiddenState) {
    auto* camera = level->add_child(std::make_unique<Camera2D>());
    camera->make_current();
    GenericObject* o = crate();
    o->enable_hidden();
    frames(1);
    // Hiding works through transparency, while visibility follows the screen, so the two must not
    // be merged into one flag.
    EXPECT_TRUE(o->is_visible()) << "hidden but on screen: drawn, transparent";
    o->set_position({100000.0, 0.0});
    frames(1);
    EXPECT_FALSE(o->is_visible());
    o->set_position({0.0, 0.0});
    frames(1);
    EXPECT_TRUE(o->is_visible());
}

TEST_F(GenericObjectTest, InteractionAreaSeesThePlayersPartsAndForgetsThemAfterTheFrame) {
    GenericObject* o = crate();
    auto* area = o->add_child(std::make_unique<GenericInteractionArea>());
    // An area needs a shape to overlap anything. With everything placed at the origin, the circles
    // touch from the first step.
    area->add_child(std::make_unique<CollisionShape>("Shape", Shape2D::circle(8.0)));

    auto* body = level->add_child(std::make_unique<KinematicBody>("PlayerBody"));
    body->set_collision_layer(PlayerLayers::kBodyBit);
    body->add_child(std::make_unique<CollisionShape>("Shape", Shape2D::circle(4.0)));
    // The reach is a child of the body and moves along with it, so one change of position below
    // takes both out of the area.
    auto* reach = body->add_child(std::make_unique<Area>("Reach"));
    reach->set_collision_layer(PlayerLayers::kInteractionBit);
    reach->add_to_group(GenericInteractionArea::kInteractionGroup);
    reach->add_child(std::make_unique<CollisionShape>("Shape", Shape2D::circle(4.0)));
    auto* stranger = level->add_child(std::make_unique<Area>("Stranger"));
    // The stranger shares the reach's layer and spot but is not in the interaction group, so the
    // group is what tells them apart.
    stranger->set_collision_layer(PlayerLayers::kInteractionBit);
    stranger->add_child(std::make_unique<CollisionShape>("Shape", Shape2D::circle(4.0)));

    std::vector<std::string> log;
    area->player_area_entered.connect([&] { log.push_back("+area"); });
    area->player_entered.connect([&] { log.push_back("+body"); });
    // The exit handlers ask for the part that is leaving; "(seen)" in the log means it could still
    // be read during the signal.
    area->player_area_exited.connect([&] { log.push_back(area->get_player_area() ? "-area(seen)" : "-area"); });
    area->player_exited.connect([&] { log.push_back(area->get_player_body() ? "-body(seen)" : "-body"); });
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"+body", "+area"})) << "the stranger's area is not the player's";
    EXPECT_EQ(area->get_player_area(), reach);
    EXPECT_EQ(area->get_player_body(), body);

    log.clear();
    body->set_position({200.0, 0.0});
    // Physics is stepped alone to catch the moment after the exits, when the area still remembers
    // both parts. The tree step that follows is what clears them, so exit handlers may still use
    // the getters.
    PhysicsWorld::of(*tree).step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"-body(seen)", "-area(seen)"}));
    tree->step(kFrame);
    EXPECT_EQ(area->get_player_area(), nullptr);
    EXPECT_EQ(area->get_player_body(), nullptr);
}

}  // namespace
}  // namespace qm::test
