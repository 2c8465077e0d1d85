/*
 * Drops pickups near or far from the player and follows each from its arrival clip through the
 * delay, the flight and the shrink to its end. A pickup stays shut until its delay ends, then
 * flies to the player's monitoring area, or waits afloat if the backpack has no room. The waiting
 * ones listen to the area's inventory_refreshed signal, so the state of the shared backpack
 * decides what a pickup does. Other tests cover the saved record, the delay each kind of drop gets
 * and the drawn count.
 */
#include "Objects/PickableObject.h"

#include <gtest/gtest.h>

#include "../Actor/PlayerFixture.h"
#include "../UI/ScreenPicture.h"
#include "../Utils/CueRecorder.h"
#include "Actor/PlayerCamera.h"
#include "Actor/PlayerMonitoringArea.h"
#include "UI/GameEventsBar.h"
#include "Utils/SaveState.h"
#include "Utils/SheetLayout.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Json.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace qm::test {
namespace {

constexpr const char* kWood = ItemIds::wood_id;
constexpr const char* kStone = ItemIds::stone_id;

class PickableObjectTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        bar = add(std::make_unique<GameEventsBar>());
        backpack = player->get_inventory();
    }

    // A pickup of `count` of `id` at `at`, made as droppers make them.
    PickableObject* drop(const std::string& id, int count, Vector2 at, double delay = PickableObject::kDefaultDelay,
                         bool dropped = false, bool vertical = false) {
        // The fields must be set before add_child, because the arrival clip is already chosen and
        // playing when this returns. The items node then owns the pickup, and the pointer dangles
        // once the pickup frees itself; tests that outlive it hold a WeakRef.
        auto pickup = std::make_unique<PickableObject>();
        pickup->item_id = id;
        pickup->count = count;
        pickup->pickup_disabled_time = delay;
        pickup->dropped = dropped;
        pickup->dropped_vertical = vertical;
        pickup->set_position(at);
        return items->add_child(std::move(pickup));
    }
    // Each cell gets an id of its own, so nothing stacks and removing one id later frees exactly
    // one cell. A failed ASSERT leaves only this helper, not the test that called it.
    void fill_backpack() {
        for (int i = 0; i < backpack->get_size(); ++i) ASSERT_TRUE(backpack->add_item("fill" + std::to_string(i)));
    }
    bool alive(const WeakRef<PickableObject>& p) const { return p.get() != nullptr; }
    // Somewhere the player's monitoring area cannot reach.
    static constexpr Vector2 kAway{200.0, 200.0};

    GameEventsBar* bar = nullptr;
    Inventory* backpack = nullptr;
};

TEST_F(PickableObjectTest, EachArrivalPlaysItsClipAtItsSpeedThenFloats) {
    struct Case {
        bool dropped;
        bool vertical;
        const char* clip;
        double low;
        double high;
    };
    // The third row sets both flags and expects "dropV": vertical wins over dropped. With neither
    // flag the pickup counts as spawned and has its own speed range.
    const Case cases[] = {
        {true, false, "drop", PickableObject::kDropSpeedMin, PickableObject::kDropSpeedMax},
        {false, true, "dropV", PickableObject::kDropSpeedMin, PickableObject::kDropSpeedMax},
        {true, true, "dropV", PickableObject::kDropSpeedMin, PickableObject::kDropSpeedMax},
        {false, false, "spawned", PickableObject::kSpawnSpeedMin, PickableObject::kSpawnSpeedMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        PickableObject* p = drop(kWood, 1, kAway, 1.0, c.dropped, c.vertical);
        AnimationPlayer* anim = p->get_animation_player();
        EXPECT_EQ(anim->get_current_animation(), c.clip);
        EXPECT_GE(anim->get_speed_scale(), c.low);
        EXPECT_LE(anim->get_speed_scale(), c.high);
        // The speed is picked from a range, so the wait is sized for the slowest one: the clip's
        // length divided by the lowest speed, plus a margin.
        seconds(PickableObject::kDropSeconds / PickableObject::kDropSpeedMin + 0.1);
        EXPECT_EQ(anim->get_current_animation(), "float");
        EXPECT_DOUBLE_EQ(anim->get_speed_scale(), PickableObject::kFloatSpeed);
        p->free();
    }
}

TEST_F(PickableObjectTest, ADelayedPickupIgnoresThePlayerUntilItsDelayThenFliesIn) {
    // Held weakly because the pickup frees itself during this test.
    WeakRef<PickableObject> p = drop(kWood, 1, kStart, PickableObject::kPlayerDropDelay);
    seconds(PickableObject::kPlayerDropDelay - 0.2);
    ASSERT_TRUE(alive(p));
    EXPECT_TRUE(p->get_pickup_shape()->is_disabled()) << "it sees nothing while the delay runs";
    EXPECT_EQ(p->get_target(), nullptr);
    EXPECT_EQ(backpack->get_item_count(kWood), 0);
    // This ends 0.2 seconds past the delay, which leaves time for the flight. The player has not
    // moved, so the pickup must notice someone who was there before its shape opened.
    seconds(0.4);
    EXPECT_EQ(backpack->get_item_count(kWood), 1) << "the player still standing on it gets it";
    seconds(PickableObject::kShrinkSeconds + 0.1);
    EXPECT_FALSE(alive(p)) << "freed once it has shrunk away";
}

TEST_F(PickableObjectTest, TheAreaOpensAtTheEndOfTheFrameTheDelayEnds) {
    PickableObject* p = drop(kWood, 1, kAway, 0.5);
    Timer* delay = p->get_delay_timer();
    // The frame is stepped by hand to look inside it, between process_frame, where the delay runs
    // out, and end_frame, where the shape's deferred switch takes effect. A helper that runs whole
    // frames would hide that moment.
    while (!delay->is_stopped()) {
        Input& in = Input::get();
        in.begin_frame();
        PhysicsWorld::of(*tree).step(kFrame);
        tree->physics_frame(kFrame);
        tree->process_frame(kFrame);
        if (delay->is_stopped()) {
            EXPECT_TRUE(p->get_pickup_shape()->is_disabled()) << "still shut within the frame";
        }
        tree->end_frame();
    }
    // The loop's last pass ran end_frame after the timer stopped, so the shape is open with no
    // further frame.
    EXPECT_FALSE(p->get_pickup_shape()->is_disabled());
}

TEST_F(PickableObjectTest, AStackShowsItsCountHandsItAllOverAndAnnouncesIt) {
    struct Case {
        int count;
        bool label;
    };
    for (const Case c : {Case{12, true}, Case{1, false}}) {
        SCOPED_TRACE(c.count);
        // A new recorder for each row makes the single loot sound below belong to that row.
        CueRecorder cues;
        // Cleared so that the star found later must come from this row's notice.
        bar->descriptor_text.clear();
        PickableObject* p = drop(kStone, c.count, kStart);
        EXPECT_EQ(p->get_count_label()->is_visible(), c.label);
        EXPECT_EQ(p->get_circle()->is_visible(), c.label);
        if (c.label) {
            EXPECT_EQ(p->get_count_label()->get_text(), std::to_string(c.count));
        }
        seconds(PickableObject::kDefaultDelay + 0.3);
        EXPECT_EQ(backpack->get_item_count(kStone), c.count);
        EXPECT_EQ(bar->count, c.count) << "the notice counts the whole stack";
        EXPECT_NE(bar->descriptor_text.find("\u2605"), std::string::npos) << "the name comes with its stars";
        EXPECT_EQ(cues.plays_of("ui/loot.wav"), 1);
        // Takes the stack out again; otherwise the second row would count 13 stones instead of 1.
        ASSERT_TRUE(backpack->remove_item(kStone, c.count));
        seconds(PickableObject::kShrinkSeconds + 0.1);
    }
}

TEST_F(PickableObjectTest, AnItemWithoutARecordShowsTheEmptyPictureAndIsStillHandedOver) {
    // Listens to the player's area instead of the backpack, so the test rests on the handover
    // itself and not on how the backpack treats an unknown id.
    std::vector<std::pair<std::string, int>> reported;
    player->get_monitoring()->item_picked_up.connect(
        [&reported](const std::string& id, int count) { reported.emplace_back(id, count); });
    PickableObject* p = drop("zz?zz", 2, kStart);
    EXPECT_EQ(p->get_sprite()->get_frame(), SheetLayout::EMPTY_ITEM_FRAME);
    PickableObject* wood = drop(kWood, 1, kAway);
    EXPECT_NE(wood->get_sprite()->get_frame(), SheetLayout::EMPTY_ITEM_FRAME);
    seconds(PickableObject::kDefaultDelay + 0.3);
    // Exactly one entry: the whole stack of 2 is reported once, and the wood lying out of reach
    // adds nothing.
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, int>>{{"zz?zz", 2}}));
}

TEST_F(PickableObjectTest, BesideAFullBackpackItFloatsUntilACellFreesThenFliesInWithoutThePlayerMoving) {
    fill_backpack();
    // Set 6 units to the side, so that even a slight pull towards the player would change its
    // position.
    WeakRef<PickableObject> p = drop(kWood, 3, kStart + Vector2(6.0, 0.0));
    const Vector2 lying = p->get_global_position();
    seconds(PickableObject::kDefaultDelay + 1.0);
    ASSERT_TRUE(alive(p));
    EXPECT_TRUE(p->is_waiting());
    EXPECT_EQ(p->get_target(), nullptr);
    EXPECT_EQ(p->get_global_position(), lying) << "it stays where it lies";
    EXPECT_EQ(p->get_animation_player()->get_current_animation(), "float");
    EXPECT_TRUE(p->get_shadow()->is_visible());

    // No frame runs between this and the next checks. The pickup must therefore get its target,
    // its clip and its hidden shadow inside the remove_item call, through the signal, and not on a
    // later update.
    ASSERT_TRUE(backpack->remove_item("fill1"));
    EXPECT_FALSE(p->is_waiting());
    EXPECT_EQ(p->get_target(), player->get_monitoring()) << "the backpack's change alone sends it";
    EXPECT_EQ(p->get_animation_player()->get_current_animation(), "idle");
    EXPECT_FALSE(p->get_shadow()->is_visible());
    seconds(0.3);
    EXPECT_EQ(backpack->get_item_count(kWood), 3);
}

TEST_F(PickableObjectTest, ThePlayerWalkingAwayEndsTheWaitAndTheFlight) {
    fill_backpack();
    PickableObject* waiting = drop(kWood, 1, kStart);
    seconds(PickableObject::kDefaultDelay + 0.2);
    ASSERT_TRUE(waiting->is_waiting());
    PlayerMonitoringArea* area = player->get_monitoring();
    // Counted while the pickup waits, so its own connection is included and the count must fall by
    // exactly one when the player leaves.
    const size_t connections = area->inventory_refreshed.connection_count();
    player->set_position(kAway);
    frames(2);
    EXPECT_FALSE(waiting->is_waiting());
    EXPECT_EQ(area->inventory_refreshed.connection_count(), connections - 1) << "its one connection goes";
    // The cell is freed only after the player has gone. In the other order the pickup would fly
    // in, as the test before this one shows.
    ASSERT_TRUE(backpack->remove_item("fill0"));
    frames(5);
    EXPECT_EQ(backpack->get_item_count(kWood), 0) << "a freed cell no longer calls it from afar";
    EXPECT_EQ(waiting->get_animation_player()->get_current_animation(), "float");
}

TEST_F(PickableObjectTest, WhatTheBackpackCannotTakeStaysOnTheGround) {
    // Room for 5 is left on this stack and 20 arrive, so the sum to keep is kMaxStack + 15. The
    // checks hold that sum and a rest above zero, and leave open how many are taken.
    ASSERT_TRUE(backpack->add_item(kWood, Inventory::kMaxStack - 5));
    WeakRef<PickableObject> p = drop(kWood, 20, kStart);
    seconds(PickableObject::kDefaultDelay + 1.0);
    ASSERT_TRUE(alive(p)) << "the stack does not fit whole";
    // The flag must stay false after a partial handover, since it marks a pickup that is done and
    // shrinking.
    EXPECT_FALSE(p->picked_up);
    EXPECT_GT(p->count, 0);
    EXPECT_EQ(backpack->get_item_count(kWood) + p->count, Inventory::kMaxStack - 5 + 20) << "nothing is lost or made";
    EXPECT_TRUE(p->is_waiting());
    // The label must follow the count that is left, not the one it was dropped with.
    EXPECT_EQ(p->get_count_label()->get_text(), std::to_string(p->count));
}

TEST_F(PickableObjectTest, AHandedOverPickupLeavesTheSavesAtOnce) {
    WeakRef<PickableObject> p = drop(kWood, 4, kStart);
    // Stops at the very frame of the handover, because a fixed wait could run past the short
    // shrink and find the pickup freed. The limit of 120 frames keeps a failure from looping
    // forever.
    for (int i = 0; i < 120 && !p->picked_up; ++i) frame();
    ASSERT_TRUE(p->picked_up);
    // One more frame lets the pickup leave the group before the check.
    frame();
    ASSERT_TRUE(alive(p)) << "still shrinking";
    EXPECT_FALSE(p->is_in_group(SaveState::kPersistGroup)) << "a save now would give the wood twice";
    EXPECT_EQ(backpack->get_item_count(kWood), 4);
}

TEST_F(PickableObjectTest, ARecordKeepsItemCountAndPlaceAndTheRestoredPickupWaitsTheDefault) {
    // Saved with the long delay and the dropped flag so that the checks below can tell that
    // neither comes back.
    PickableObject* p = drop(kWood, 7, kAway + Vector2(3.5, -2.0), PickableObject::kPlayerDropDelay, true);
    const Value saved = p->persist_save();
    EXPECT_EQ(saved["filename"], PickableObject::kSceneName);
    EXPECT_EQ(saved["item_id"], kWood);
    EXPECT_EQ(saved["count"], 7);

    // A slot gives the position as text and counts as reals.
    Value record = Json::parse(Json::stringify(saved)).value();
    record["global_position"] = "(" + std::to_string(kStart.x) + ", " + std::to_string(kStart.y) + ")";
    auto restored = std::make_unique<PickableObject>();
    // Loaded before it enters the tree, so the position has to be kept until add_child puts the
    // pickup in place.
    restored->persist_load(record);
    EXPECT_EQ(restored->item_id, kWood);
    EXPECT_EQ(restored->count, 7);
    EXPECT_FALSE(restored->dropped);
    EXPECT_DOUBLE_EQ(restored->pickup_disabled_time, PickableObject::kDefaultDelay);
    PickableObject* back = items->add_child(std::move(restored));
    EXPECT_EQ(back->get_global_position(), kStart);
    EXPECT_EQ(back->get_animation_player()->get_current_animation(), "spawned");
    seconds(PickableObject::kDefaultDelay + 0.3);
    EXPECT_EQ(backpack->get_item_count(kWood), 7);
}

TEST_F(PickableObjectTest, ACountThatIsMissingOrNotAWholePositiveNumberLoadsAsOne) {
    // The null value stands for a record without the key. The others have a wrong range, a
    // fraction or a wrong type; even the text "12" is not read as 12.
    const Value counts[] = {Value(), Value(0), Value(-3), Value(2.5), Value("12"), Value(true)};
    for (const Value& bad : counts) {
        SCOPED_TRACE(Json::stringify(bad));
        Value record = Json::object(4);
        record["item_id"] = kWood;
        if (!bad.is_null()) record["count"] = bad;
        PickableObject p;
        // A count of 50 beforehand shows that the load writes 1 and does not just leave the old
        // value.
        p.count = 50;
        p.persist_load(record);
        EXPECT_EQ(p.count, 1);
    }
    Value whole = Json::object(2);
    // Counts may come back from a slot as reals, so a real without a fraction has to pass.
    whole["count"] = 12.0;
    PickableObject p;
    p.persist_load(whole);
    EXPECT_EQ(p.count, 12);
}

TEST_F(PickableObjectTest, DropsTakeTheDelayOfTheirKind) {
    utils->drop_item(kWood, kAway);
    utils->drop_item_delayed(kStone, kAway);
    // Children 2 and 3 are read by index below, so this guards against a fixture that adds more or
    // fewer nodes of its own.
    ASSERT_EQ(items->get_child_count(), 4u) << "the marker, the pin and the two pickups";
    auto* plain = dynamic_cast<PickableObject*>(items->get_child(2));
    auto* thrown_out = dynamic_cast<PickableObject*>(items->get_child(3));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(thrown_out, nullptr);
    EXPECT_DOUBLE_EQ(plain->pickup_disabled_time, PickableObject::kDefaultDelay);
    EXPECT_DOUBLE_EQ(thrown_out->pickup_disabled_time, PickableObject::kPlayerDropDelay);
    EXPECT_EQ(plain->get_animation_player()->get_current_animation(), "dropV");
}

TEST_F(PickableObjectTest, FloatingPickupsShowTheirCountsOverTheGround) {
    // With no free cell nothing is collected, and every pickup is still there when the picture is
    // drawn.
    fill_backpack();
    Camera2D* camera = player->get_camera();
    camera->make_current();
    camera->set_zoom({Settings::zoom_default, Settings::zoom_default});
    struct Shown {
        const char* id;
        int count;
        Vector2 at;
    };
    const Shown shown[] = {
        {kWood, 12, {-56.0, -24.0}}, {kStone, 1, {-24.0, -24.0}}, {ItemIds::clay_id, 345, {40.0, -24.0}},
        {kWood, 9999, {72.0, -24.0}}, {kStone, 3, {-40.0, 32.0}}, {ItemIds::clay_id, 1, {56.0, 32.0}},
    };
    for (const Shown& s : shown) drop(s.id, s.count, kStart + s.at, PickableObject::kDefaultDelay, true);
    // Two more beside the player, waiting on the full backpack.
    drop(kWood, 40, kStart + Vector2(10.0, 2.0));
    drop(kStone, 2, kStart + Vector2(-10.0, 4.0));
    seconds(PickableObject::kDefaultDelay + 0.8);
    ScreenPicture picture;
    ASSERT_TRUE(picture.valid());
    picture.draw(*tree, "pickups_floating.png");
    // The count's circle reaches past the icon's right edge: a stack draws there, a single item
    // leaves the ground bare.
    const double pixel = 1.0 / Settings::zoom_default;
    const auto beside = [&](const Shown& s) {
        const Vector2 p = camera->world_to_screen(kStart + s.at + PickableObject::kCountOffset);
        // Subtracting kCountOffset.x cancels the offset already in p, so the strip starts 8.5
        // units right of the pickup's centre. It is 1.2 units wide and 8 high, centred on the
        // count's height; at 4 pixels a unit that makes 4 by 32 pixels.
        const int left = static_cast<int>(p.x + (8.5 - PickableObject::kCountOffset.x) * pixel);
        return picture.not_ground(left, static_cast<int>(p.y - 4.0 * pixel), static_cast<int>(1.2 * pixel),
                                  static_cast<int>(8.0 * pixel));
    };
    // Entries 0 and 2 are stacks of 12 and 345, entries 1 and 5 single items. The gap between the
    // two limits leaves room for a few stray pixels.
    EXPECT_GT(beside(shown[0]), 40);
    EXPECT_GT(beside(shown[2]), 40);
    EXPECT_LT(beside(shown[1]), 10);
    EXPECT_LT(beside(shown[5]), 10);
}

}  // namespace
}  // namespace qm::test
