/*
 * Follows a gift box from its metadata to what falls out of it: box() sets the metadata and adds
 * the box to the items, open() presses it and waits out the opening, and the tests read the
 * pickups, the unread letters and the cues. The list in the metadata decides the outcome: "msg:"
 * entries become letters, and other strings are item ids with an optional count after a colon. A
 * box frees itself once opened, so its pointer is of no use afterwards.
 */
#include "Level/Storyline.h"
#include "Objects/ItemsContainerBox.h"
#include "Objects/ItemsContainerBoxController.h"
#include "Objects/MailBoxController.h"
#include "ProductionFixture.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/Sprite.h"

namespace qm::test {

class ItemsContainerBoxControllerTest : public ProductionFixture {
protected:
    void SetUp() override {
        ProductionFixture::SetUp();
        // The tests compare the whole list of unread letters, so whatever the base set-up left
        // there has to go.
        story->unread_messages.clear();
    }
    // The metadata is set before add_child(), because the wrapping is chosen as the box enters the
    // tree. The returned pointer does not own the box.
    ItemsContainerBox* box(const std::vector<std::pair<std::string, Value>>& meta) {
        auto made = std::make_unique<ItemsContainerBox>();
        made->set_position({40.0, 24.0});
        for (const auto& [key, value] : meta) made->set_meta(key, value);
        return items->add_child(std::move(made));
    }
    static ItemsContainerBoxController* controller(ItemsContainerBox* b) {
        return b->get_node_as<ItemsContainerBoxController>(ItemsContainerBoxController::kNodeName);
    }
    static Value list(const std::vector<Value>& entries) {
        Value out = Value::array();
        for (const Value& e : entries) out.push_back(e);
        return out;
    }
    // Opens it and lets its clip play out.
    void open(ItemsContainerBox* b) {
        b->interact.emit();
        seconds(ItemsContainerBoxController::kOpenSeconds + 0.1);
    }
    int drop_cues() const { return cues.plays_of("actions/drop.wav"); }
};

// Three entries, two kinds of result: the letter goes to the story and raises the flag of the
// mailbox, which must already be placed, and the two ids become a pickup each. All of it shares a
// single drop cue.
TEST_F(ItemsContainerBoxControllerTest, ALetterABarnAndAPressDropOneEachAndTheFlagRises) {
    auto* mailbox = place<MailBoxController>(MailBoxController::kSceneName, {24.0, 8.0});
    ItemsContainerBox* b = box({{ItemsContainerBox::kItemsMeta, list({"msg:cows_message", "MBdE9", "IQQyJ"})},
                                {ItemsContainerBox::kLookMeta, "pink"}});
    // Once the box has freed itself b dangles, but the weak reference can still be asked whether
    // the box is alive.
    WeakRef<ItemsContainerBox> alive(b);
    b->interact.emit();
    EXPECT_EQ(cues.plays_of("ui/pop_remove.wav"), 1);
    // Checked before the opening time runs, since the controller is gone together with the box
    // afterwards.
    EXPECT_TRUE(controller(b)->get_confetti()->is_emitting());
    seconds(ItemsContainerBoxController::kOpenSeconds + 0.1);
    EXPECT_EQ(drops(), (std::map<std::string, int>{{"MBdE9", 1}, {"IQQyJ", 1}}));
    EXPECT_EQ(story->unread_messages, (std::vector<std::string>{"cows_message"}));
    EXPECT_TRUE(mailbox->message);
    EXPECT_EQ(drop_cues(), 1);
    EXPECT_FALSE(alive.is_valid());
}

TEST_F(ItemsContainerBoxControllerTest, ACountMakesOnePickupOfThatCount) {
    open(box({{ItemsContainerBox::kItemsMeta, list({"VhUF9:3"})}}));
    // Fatal, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(pickups().size(), 1u);
    EXPECT_EQ(pickups().front()->item_id, "VhUF9");
    EXPECT_EQ(pickups().front()->count, 3);
    EXPECT_TRUE(pickups().front()->dropped_vertical);
}

// The cue hangs on the key being present, not on something falling: the count is 0 after the box
// without a list and 1 after the one with an empty list. The box goes away either way.
TEST_F(ItemsContainerBoxControllerTest, WithoutTheKeyNothingDropsAndNoCuePlaysButAnEmptyListPlaysIt) {
    ItemsContainerBox* bare = box({});
    WeakRef<ItemsContainerBox> bare_alive(bare);
    open(bare);
    EXPECT_TRUE(pickups().empty());
    EXPECT_EQ(drop_cues(), 0);
    EXPECT_FALSE(bare_alive.is_valid());
    // A plain crate has no confetti.
    ItemsContainerBox* empty = box({{ItemsContainerBox::kItemsMeta, Value::array()}});
    WeakRef<ItemsContainerBox> empty_alive(empty);
    empty->interact.emit();
    EXPECT_FALSE(controller(empty)->get_confetti()->is_emitting());
    seconds(ItemsContainerBoxController::kOpenSeconds + 0.1);
    EXPECT_TRUE(pickups().empty());
    EXPECT_EQ(drop_cues(), 1);
    EXPECT_FALSE(empty_alive.is_valid());
}

TEST_F(ItemsContainerBoxControllerTest, ItReadsItsListAsItOpensAndOpensOnce) {
    ItemsContainerBox* b = box({{ItemsContainerBox::kItemsMeta, list({kStone})}, {ItemsContainerBox::kLookMeta, "blue"}});
    // The day clock adds the morning's gifts to a box still standing.
    b->set_meta(ItemsContainerBox::kItemsMeta, list({kStone, "msg:chickens_message", "jCkaZ"}));
    b->interact.emit();
    // Comes while the first opening still runs. If it started another, two stones and two cues
    // would be counted.
    b->interact.emit();
    seconds(ItemsContainerBoxController::kOpenSeconds + 0.1);
    EXPECT_EQ(drops(), (std::map<std::string, int>{{kStone, 1}, {"jCkaZ", 1}}));
    EXPECT_EQ(cues.plays_of("ui/pop_remove.wav"), 1);
    EXPECT_EQ(drop_cues(), 1);
}

TEST_F(ItemsContainerBoxControllerTest, ItsWrappingComesFromItsMetaOnEnteringAndOnLoad) {
    ItemsContainerBox* plain = box({});
    EXPECT_EQ(plain->get_sprite()->get_frame(), ItemsContainerBox::kPlainFrame);
    ItemsContainerBox* pink = box({{ItemsContainerBox::kLookMeta, "pink"}});
    EXPECT_EQ(pink->get_sprite()->get_frame(), ItemsContainerBox::kPinkFrame);
    ItemsContainerBox* blue = box({{ItemsContainerBox::kLookMeta, "blue"}});
    EXPECT_EQ(blue->get_sprite()->get_frame(), ItemsContainerBox::kBlueFrame);
    // A record loaded into a living box wraps it again.
    Value record = saved(pink);
    // Metadata is stored as a list of key and value pairs. This one pair replaces what the pink
    // box had saved and must turn the plain box blue.
    record["meta"] = list({list({ItemsContainerBox::kLookMeta, "blue"})});
    plain->persist_load(record);
    EXPECT_EQ(plain->get_sprite()->get_frame(), ItemsContainerBox::kBlueFrame);
    // And a restored one keeps its gifts and its wrapping.
    Value kept = saved(blue);
    auto restored = SceneRegistry::instance_as<GenericObject>(ItemsContainerBox::kSceneName);
    // Loaded before it enters the tree, unlike the living box above. The wrapping has to come out
    // right in either order.
    restored->persist_load(kept);
    auto* back = dynamic_cast<ItemsContainerBox*>(items->add_child(std::move(restored)));
    EXPECT_EQ(back->get_sprite()->get_frame(), ItemsContainerBox::kBlueFrame);
}

TEST_F(ItemsContainerBoxControllerTest, BadEntriesAndCountsAreSkippedOrReadAsOne) {
    // The number, the object, ":4" without an id and "msg:" without a name give nothing. The
    // counts 0, 99999, 2.5 and -3 are each read as 1, while 9999 is taken as it stands, which
    // makes five drops.
    open(box({{ItemsContainerBox::kItemsMeta, list({7.0, Value::object(), "Hy8Ni:0", "CpIGU:99999", "zT7L7:2.5", "8c-jn:-3",
                                                   ":4", "msg:", "u6ylP:9999"})}}));
    EXPECT_EQ(drops(), (std::map<std::string, int>{{kStone, 1}, {kClay, 1}, {"zT7L7", 1}, {"8c-jn", 1}, {kSardine, 9999}}));
    EXPECT_TRUE(story->unread_messages.empty());
    open(box({{ItemsContainerBox::kItemsMeta, "not a list"}}));
    // Still the five from the first box, which lie where they fell: a string in place of the list
    // adds none.
    EXPECT_EQ(pickups().size(), 5u);
}

}  // namespace qm::test
