/*
 * Checks how a clip finds its value tracks by node and property, and how the value of one key is
 * replaced in place. The tests build a fresh TwoDolls, whose nodes belong to its tree and whose
 * tracks refer to those nodes. apply_values(time) writes the tracks' values into the nodes, so a
 * changed key shows up as a changed position. A look-up that finds nothing answers -1, and a
 * refused replacement answers false.
 */
#include <gtest/gtest.h>

#include "engine/core/Animation.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"

using namespace qm;

namespace {
// Two nodes whose positions one clip moves, and a third with a tint track named "position"
// only by accident of the test: the lookup goes by node and property together.
struct TwoDolls {
    SceneTree tree;
    // Members are initialized in the order they are declared: the tree must exist before nodes are
    // added to it, and the nodes before the clip's tracks are made for them.
    Node2D* camera = tree.get_root()->add_child(std::make_unique<Node2D>("CameraPosition"));
    Node2D* doll = tree.get_root()->add_child(std::make_unique<Node2D>("ActorA"));
    Animation clip{2.0};
    int camera_track = clip.add_value_track(CanvasProperties::position(camera));
    int doll_track = clip.add_value_track(CanvasProperties::position(doll));
    int tint_track = clip.add_value_track(CanvasProperties::modulate(doll));
    TwoDolls() {
        clip.add_key(camera_track, 0.0, Vector2{0.0, 0.0});
        clip.add_key(camera_track, 2.0, Vector2{100.0, 0.0});
        clip.add_key(doll_track, 0.0, Vector2{5.0, 5.0});
    }
};
}  // namespace

TEST(Animation, AValueTrackIsFoundByItsNodeAndProperty) {
    TwoDolls f;
    EXPECT_EQ(f.clip.find_value_track(f.camera, "position"), f.camera_track);
    EXPECT_EQ(f.clip.find_value_track(f.doll, "position"), f.doll_track);
    EXPECT_EQ(f.clip.find_value_track(f.doll, "modulate"), f.tint_track);
    EXPECT_EQ(f.clip.find_value_track(f.camera, "modulate"), -1);
    EXPECT_EQ(f.clip.find_value_track(nullptr, "position"), -1);
    Node2D* stranger = f.tree.get_root()->add_child(std::make_unique<Node2D>("CameraPosition2"));
    EXPECT_EQ(f.clip.find_value_track(stranger, "position"), -1);
}

TEST(Animation, ReplacingTheFirstKeyMovesTheStartAndKeepsItsTime) {
    TwoDolls f;
    ASSERT_TRUE(f.clip.set_key_value(f.camera_track, 0, Vector2{40.0, 20.0}));
    f.clip.apply_values(0.0);
    EXPECT_EQ(f.camera->get_position(), (Vector2{40.0, 20.0}));
    f.clip.apply_values(1.0);  // halfway from the new start to the unchanged end key
    // x is (40 + 100) / 2 = 70 and y is (20 + 0) / 2 = 10.
    EXPECT_EQ(f.camera->get_position(), (Vector2{70.0, 10.0}));
    ASSERT_NE(f.clip.get_key_value(f.camera_track, 1), nullptr);
    EXPECT_EQ(std::get<Vector2>(*f.clip.get_key_value(f.camera_track, 1)), (Vector2{100.0, 0.0}));
}

TEST(Animation, ReplacingAKeyThatIsNotThereOrOfAnotherTypeChangesNothing) {
    TwoDolls f;
    EXPECT_FALSE(f.clip.set_key_value(f.camera_track, 2, Vector2{1.0, 1.0}));
    // Key 0 is there, but a double does not fit a track of Vector2 keys.
    EXPECT_FALSE(f.clip.set_key_value(f.camera_track, 0, 3.0));
    EXPECT_FALSE(f.clip.set_key_value(f.tint_track, 0, Color{}));  // the tint track has no keys
    EXPECT_FALSE(f.clip.set_key_value(99, 0, Vector2{}));
    EXPECT_EQ(std::get<Vector2>(*f.clip.get_key_value(f.camera_track, 0)), (Vector2{0.0, 0.0}));
}

TEST(Animation, AFreedNodesTrackIsNoLongerFound) {
    TwoDolls f;
    f.doll->free();
    EXPECT_EQ(f.clip.find_value_track(f.camera, "position"), f.camera_track);
    // No track matches, so this search has to get past both tracks of the freed doll.
    EXPECT_EQ(f.clip.find_value_track(f.camera, "scale"), -1);
}
