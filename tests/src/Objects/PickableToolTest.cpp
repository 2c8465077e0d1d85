/*
 * Walks the player past hidden tools and checks when each shows itself, when it can be collected
 * and what collecting unlocks. Two areas take turns: enable_drop opens the drop area, a passing
 * player sets off the drop clip, and only after landing does the pickup area open. Collecting
 * takes the tool off the shared locked list, opens its tutorial panel and ends in a shrink that
 * frees the node. The tests also carry tools through save records and check the five that the
 * house hides.
 */
#include "Objects/PickableTool.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../Actor/PlayerFixture.h"
#include "../UI/ScreenPicture.h"
#include "../Utils/CueRecorder.h"
#include "Level/PlayerHouse.h"
#include "Utils/SaveState.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Json.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace qm::test {
namespace {

class PickableToolTest : public PlayerFixture {
protected:
    static constexpr Vector2 kAway{300.0, 300.0};
    static constexpr Vector2 kSpot{80.0, 8.0};
    const std::vector<int> kAll{ToolMenu::HOE, ToolMenu::AXE, ToolMenu::WATERING_CAN, ToolMenu::PICKAXE,
                                ToolMenu::FISHING_ROD};

    void SetUp() override {
        PlayerFixture::SetUp();
        PickableTool::register_scene();
        // A story game: every tool starts locked.
        tools->set_disabled(kAll);
        // The player starts far off, so a tool placed at kSpot is not passed before the test says
        // so.
        player->set_position(kAway);
        frame();
    }
    PickableTool* place(int tool_id, Vector2 at = kSpot) {
        // The id is set before add_child, so the tool enters the tree as the one asked for. The
        // level then owns it, and a collected tool frees itself.
        auto tool = std::make_unique<PickableTool>();
        tool->tool_id = tool_id;
        tool->set_position(at);
        return level->add_child(std::move(tool));
    }
    // The player walks onto the tool's spot.
    void walk_to(Vector2 at) {
        player->set_position(at);
        // Gives the areas time to notice the new position before the caller checks anything.
        frames(2);
    }
    std::vector<int> locked() const { return tools->get_disabled(); }
    // The drop shape is left out on purpose: an enabled tool that nobody has passed is still
    // hidden though that shape is open.
    static bool hidden(const PickableTool& t) {
        return !t.get_sprite()->is_visible() && t.get_pickup_shape()->is_disabled() && !t.get_animation_player()->is_playing();
    }
};

TEST_F(PickableToolTest, ALockedToolStaysHiddenWhenThePlayerWalksOverIt) {
    PickableTool* axe = place(ToolMenu::AXE);
    // With the drop area shut, the walk below has nothing to set off.
    EXPECT_TRUE(axe->get_drop_shape()->is_disabled());
    walk_to(kSpot);
    seconds(1.0);
    EXPECT_TRUE(hidden(*axe));
    EXPECT_EQ(locked(), kAll);
}

TEST_F(PickableToolTest, AfterEnableDropPassingRevealsItOnceAndCollectingUnlocksThatToolOnly) {
    CueRecorder cues;
    PickableTool* axe = place(ToolMenu::AXE);
    std::vector<int> collected;
    axe->tool_picked_up.connect([&collected](int id) { collected.push_back(id); });
    PickableTool::enable_all_drops(*tree);
    EXPECT_FALSE(axe->disabled);
    EXPECT_FALSE(axe->get_drop_shape()->is_disabled());
    // Being enabled must not reveal the tool by itself, so some frames pass with the player far
    // away.
    frames(3);
    EXPECT_TRUE(hidden(*axe)) << "nobody passed yet";

    // Passing by at the edge of the drop area, out of reach of the pickup area.
    const Vector2 passing = kSpot + Vector2(PickableTool::kDropRadius + 2.0, 0.0);
    walk_to(passing);
    EXPECT_TRUE(axe->get_sprite()->is_visible());
    EXPECT_EQ(axe->get_animation_player()->get_current_animation(), "drop");
    EXPECT_EQ(cues.plays_of("world/tool_drop.wav"), 1);
    EXPECT_TRUE(axe->get_pickup_shape()->is_disabled()) << "collectable only once it has landed";
    seconds(PickableTool::kDropSeconds + 0.1);
    EXPECT_FALSE(axe->get_pickup_shape()->is_disabled());
    EXPECT_TRUE(collected.empty()) << "out of the player's reach";
    // Leaving and coming back enters the drop area a second time; the sound count must stay at 1.
    walk_to(kAway);
    walk_to(passing);
    EXPECT_EQ(cues.plays_of("world/tool_drop.wav"), 1) << "revealed once";
    walk_to(kSpot);
    // Taken before the collection frees the tool, since the plain pointer cannot be used after
    // that.
    WeakRef<PickableTool> alive = axe;
    seconds(0.1);
    EXPECT_EQ(collected, std::vector<int>{ToolMenu::AXE});
    // Only the axe is gone, and the rest keep their order.
    EXPECT_EQ(locked(), (std::vector<int>{ToolMenu::HOE, ToolMenu::WATERING_CAN, ToolMenu::PICKAXE, ToolMenu::FISHING_ROD}));
    EXPECT_EQ(tutorial_shown(), Tutorial::AXE);
    EXPECT_EQ(cues.plays_of("ui/loot.wav"), 1);
    close_tutorial();
    seconds(0.4);
    EXPECT_EQ(alive.get(), nullptr) << "freed after its shrink";
}

TEST_F(PickableToolTest, EachToolHasItsImageAndItsTutorialPanel) {
    struct Case {
        int tool;
        const char* image;
        Tutorial::Types panel;
    };
    const Case cases[] = {
        {ToolMenu::HOE, "tools/Hoe.png", Tutorial::HOE},
        {ToolMenu::AXE, "tools/Axe.png", Tutorial::AXE},
        {ToolMenu::WATERING_CAN, "tools/Watering Can.png", Tutorial::WATERING_CAN},
        {ToolMenu::PICKAXE, "tools/Pickaxe.png", Tutorial::PICKAXE},
        {ToolMenu::FISHING_ROD, "tools/Fishing_Rod.png", Tutorial::FISHING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        PickableTool* t = place(c.tool);
        // The tool gets one frame before its texture is read.
        frame();
        ASSERT_NE(t->get_sprite()->get_texture(), nullptr);
        EXPECT_TRUE(t->get_sprite()->get_texture()->get_path().ends_with(c.image));
        t->enable_drop();
        walk_to(kSpot);
        seconds(PickableTool::kDropSeconds + 0.3);
        EXPECT_FALSE(tools->is_locked(c.tool));
        EXPECT_EQ(tutorial_shown(), c.panel);
        // Closed in each round, so the next round's panel is not mistaken for this one.
        close_tutorial();
        // All rows use the same spot, so the player must be gone before the next tool is placed
        // there.
        walk_to(kAway);
    }
    // The unlocks add up over the rows, so the list that began with five ids ends empty.
    EXPECT_TRUE(locked().empty());
}

TEST_F(PickableToolTest, ARestoredToolIsHiddenAndRevealableExactlyWhenItWasEnabled) {
    // The disabled round must come first: the enabled one unlocks the pickaxe, and the lock check
    // at the end would then fail for the other.
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        PickableTool* before = place(ToolMenu::PICKAXE, kSpot);
        if (enabled) before->enable_drop();
        const Value saved = Json::parse(Json::stringify(before->persist_save())).value();
        EXPECT_EQ(saved["disabled"], !enabled);
        EXPECT_EQ(saved["picked_up"], false);
        EXPECT_EQ(saved["tool_id"], ToolMenu::PICKAXE);
        // Freed so that only the restored tool stands at kSpot when the player walks there.
        before->free();

        // The house's tool is ready when its record comes.
        PickableTool* after = place(ToolMenu::HOE, kAway);
        frame();
        after->persist_load(saved);
        EXPECT_EQ(after->tool_id, ToolMenu::PICKAXE);
        EXPECT_EQ(after->get_global_position(), kSpot);
        EXPECT_TRUE(hidden(*after));
        EXPECT_EQ(after->get_drop_shape()->is_disabled(), !enabled);
        walk_to(kSpot);
        // An empty name means that no clip has been started.
        EXPECT_EQ(after->get_animation_player()->get_current_animation(), enabled ? "drop" : "");
        seconds(PickableTool::kDropSeconds + 0.5);
        EXPECT_EQ(tools->is_locked(ToolMenu::PICKAXE), !enabled);
        walk_to(kAway);
        // The enabled tool was collected and frees itself; only the one left lying has to be
        // removed here.
        if (!enabled) after->free();
    }
}

TEST_F(PickableToolTest, ASavedToolIdOutsideTheWheelKeepsTheScenesOwn) {
    // The wheel's ids run from 0 to 4, so 7 and -1 fall outside it. A fraction, a text and a
    // missing id are turned down as well, and the tool keeps the id it was placed with.
    const Value bad_ids[] = {Value(7), Value(-1), Value(2.5), Value("1"), Value()};
    for (const Value& bad : bad_ids) {
        SCOPED_TRACE(Json::stringify(bad));
        PickableTool* t = place(ToolMenu::WATERING_CAN);
        Value record = Json::object(4);
        record["disabled"] = false;
        if (!bad.is_null()) record["tool_id"] = bad;
        t->persist_load(record);
        EXPECT_EQ(t->tool_id, ToolMenu::WATERING_CAN);
        EXPECT_TRUE(t->get_sprite()->get_texture()->get_path().ends_with("tools/Watering Can.png"));
        t->free();
    }
    Value good = Json::object(1);
    // Whole numbers may be stored as reals, and 4.0 has to be read as id 4, the fishing rod.
    good["tool_id"] = 4.0;
    PickableTool t;
    t.persist_load(good);
    EXPECT_EQ(t.tool_id, ToolMenu::FISHING_ROD);
}

TEST_F(PickableToolTest, ACollectedToolLeavesTheSavesAndAnOldCollectedRecordStaysInert) {
    PickableTool* rod = place(ToolMenu::FISHING_ROD);
    rod->enable_drop();
    walk_to(kSpot);
    WeakRef<PickableTool> shrinking = rod;
    // Stops at the frame of the collection, while the tool is still shrinking and can be looked
    // at.
    for (int i = 0; i < 120 && !rod->picked_up; ++i) frame();
    ASSERT_TRUE(rod->picked_up);
    frame();
    ASSERT_NE(shrinking.get(), nullptr) << "collected, shrinking";
    EXPECT_FALSE(rod->is_in_group(SaveState::kPersistGroup)) << "a save now would bring it back";

    // A record an older game wrote mid-collection.
    Value old = Json::object(3);
    old["tool_id"] = ToolMenu::HOE;
    old["disabled"] = false;
    old["picked_up"] = true;
    PickableTool* hoe = place(ToolMenu::HOE, kAway + Vector2(100.0, 0.0));
    hoe->persist_load(old);
    EXPECT_FALSE(hoe->is_in_group(SaveState::kPersistGroup));
    EXPECT_TRUE(hoe->get_drop_shape()->is_disabled());
    // Enabling it after the load must not wake it, so a record with picked_up set outweighs a
    // later enable_drop.
    hoe->enable_drop();
    walk_to(hoe->get_global_position());
    seconds(1.0);
    EXPECT_TRUE(hidden(*hoe)) << "it neither shows nor follows the player";
    EXPECT_TRUE(tools->is_locked(ToolMenu::HOE));
}

TEST_F(PickableToolTest, TheHouseHidesTheFiveToolsOffItsFootprint) {
    PlayerHouse* house = level->add_child(PlayerHouse::make_default());
    std::vector<int> ids;
    for (Node* child : house->get_hidden_tools()->get_children()) {
        auto* t = dynamic_cast<PickableTool*>(child);
        ASSERT_NE(t, nullptr);
        ids.push_back(t->tool_id);
        EXPECT_TRUE(t->disabled);
        EXPECT_TRUE(t->is_in_group(SaveState::kPersistGroup));
        // Cells are 16 units wide and rounded down, not towards zero: x = -8 gives -0.5 and so
        // cell -1, where cutting off the fraction would give 0.
        const Vector2i cell = Vector2i::floored(t->get_global_position() / 16.0);
        const std::vector<Vector2i> ground = house->get_ground_cells();
        EXPECT_EQ(std::find(ground.begin(), ground.end(), cell), ground.end()) << "not under the house or its path";
    }
    std::sort(ids.begin(), ids.end());
    // Sorted ids make the check independent of child order, and show that each tool is there
    // exactly once.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(PickableToolTest, ARevealedToolShowsBesideTheHouseAndTheOthersStayHidden) {
    PlayerHouse* house = level->add_child(PlayerHouse::make_default());
    house->set_position({0.0, -32.0});
    Camera2D* camera = player->get_camera();
    camera->make_current();
    camera->set_zoom({Settings::zoom_default, Settings::zoom_default});
    // All five are enabled, so the other four stay hidden only because nobody has passed them.
    PickableTool::enable_all_drops(*tree);
    PickableTool* hoe = nullptr;
    for (Node* child : house->get_hidden_tools()->get_children()) {
        auto* t = static_cast<PickableTool*>(child);
        if (t->tool_id == ToolMenu::HOE) hoe = t;
    }
    ASSERT_NE(hoe, nullptr);
    // The player passes just outside the hoe's reach, on the side away from the house.
    walk_to(hoe->get_global_position() - Vector2(PickableTool::kDropRadius + 2.0, 0.0));
    seconds(PickableTool::kDropSeconds + 0.2);
    ASSERT_TRUE(hoe->get_sprite()->is_visible());
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    picture.draw(*tree, "lost_tool_revealed.png");
    const double pixel = 1.0 / Settings::zoom_default;
    for (Node* child : house->get_hidden_tools()->get_children()) {
        auto* t = static_cast<PickableTool*>(child);
        const Vector2 p = camera->world_to_screen(t->get_global_position());
        // A square of 12 world units in screen pixels; at a zoom of 0.25 it would be 48 on a side.
        const int side = static_cast<int>(12.0 * pixel);
        // Tools off the 1280 by 720 picture are passed over, since there are no pixels to count
        // for them.
        if (p.x < 0 || p.y < 0 || p.x + side / 2 >= 1280 || p.y + side / 2 >= 720) continue;
        const int drawn = picture.not_ground(static_cast<int>(p.x) - side / 2, static_cast<int>(p.y) - side / 2, side, side);
        // The hoe does not fill its square, so an eighth of it is enough: 288 of 2304 pixels for a
        // side of 48. A hidden tool must not draw a single one.
        if (t == hoe) {
            EXPECT_GT(drawn, side * side / 8) << "the hoe lies there";
        } else {
            EXPECT_EQ(drawn, 0) << "tool " << t->tool_id << " is still hidden";
        }
    }
}

}  // namespace
}  // namespace qm::test
