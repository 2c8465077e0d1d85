#include <gtest/gtest.h>

#include "Level/StoryTimeline.h"
#include "Level/StorylineEvent/StarfallEvent.h"
#include "Level/StorylineEvent/StorylineEvent.h"
#include "StoryFixture.h"
#include "engine/core/Json.h"

namespace qm::test {
namespace {

// A new game's story from the first letter to the basement, driven the way the mailbox and the
// day clock will drive it: the mornings' daily steps, the weather, and reading the letters.
class StoryScriptedRunTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        ASSERT_EQ(DialogueRegistry::global().load(QUILLMOOR_SOURCE_DIR), 0u);
        story->restart();
        story->new_message.connect([this] { ++flags; });
    }
    void morning(bool sale = false) {
        ++day->days_passed;
        if (sale) story->set_shippings_done(story->shippings_done() + 1);
        story->advance_cycle();
        run(Storyline::kMorningCheckSeconds + 0.1);
    }
    // Reads every letter the mailbox holds, each to its end.
    std::vector<std::string> read_letters() {
        std::vector<std::string> read;
        while (!story->unread_messages.empty()) {
            read.push_back(story->unread_messages.front());
            story->read_message();
            finish_dialog();
        }
        return read;
    }
    void answer_call() {
        run(StorylineEvent::kStartDelaySeconds + StorylineEvent::kRingSeconds + StorylineEvent::kAnswerSeconds + 0.3);
    }
    int flags = 0;
};

TEST_F(StoryScriptedRunTest, FromTheFirstLetterToTheBasement) {
    // The first level shows: the mailbox flag rises for the welcome letter.
    story->level_ready(level);
    run(Storyline::kDelayCheckSeconds + 0.1);
    EXPECT_EQ(flags, 1);
    EXPECT_EQ(read_letters(), (std::vector<std::string>{"welcome_message"}));
    // Its end brings the lost-tools call.
    answer_call();
    ASSERT_NE(story->current_dialog(), nullptr);
    EXPECT_EQ(story->current_dialog()->get_timeline_name(), "tools_call");
    finish_dialog();
    EXPECT_TRUE(story->timeline()->events_queue().empty());

    morning();
    EXPECT_EQ(read_letters(), (std::vector<std::string>{"2nd_day_message"}));
    morning(true);
    morning(true);  // d = 3, two mornings with sales
    EXPECT_EQ(read_letters(), (std::vector<std::string>{"crafting"}));
    EXPECT_TRUE(story->crafting_learned);
    while (day->days_passed < 9) morning();
    EXPECT_TRUE(story->timeline()->events_queue().empty());

    // The eleventh morning, clear, with an empty mailbox: the starfall waits for its evening.
    morning();
    ASSERT_EQ(story->timeline()->events_queue(), (std::vector<StoryTimeline::EventKind>{StoryTimeline::STARFALL}));
    EXPECT_TRUE(story->sleep_disabled && story->travel_disabled && story->basement_disabled);
    day->set_day_position(21.5);
    run(StarfallEvent::kPingSeconds + 0.2);
    EXPECT_TRUE(weather->starfall);
    run(StarfallEvent::kDurationSeconds + 0.5);
    ASSERT_NE(story->current_dialog(), nullptr);
    EXPECT_EQ(story->current_dialog()->get_timeline_name(), "first_starfall");
    finish_dialog();
    run(2.0);
    EXPECT_TRUE(story->has_passed_event("first_starfall"));
    EXPECT_FALSE(weather->starfall);
    EXPECT_TRUE(day->advancing_morning);

    // Saved that night, loaded the next day: the level check queues the call again.
    const Value record = *Json::parse(Json::stringify(story->persist_save()));
    story->restart();
    run(0.05);
    story->persist_load(record);
    story->level_ready(level);
    run(Storyline::kDelayCheckSeconds + 0.1);
    ASSERT_EQ(story->timeline()->events_queue(), (std::vector<StoryTimeline::EventKind>{StoryTimeline::STARFALL_CALL}));
    EXPECT_TRUE(story->travel_disabled);

    // A minigame trip while it rings: the island goes, the call waits for it.
    run(StorylineEvent::kStartDelaySeconds + 0.5);
    level->free();
    level = nullptr;
    run(60.0);
    EXPECT_EQ(story->current_dialog(), nullptr);
    auto* home = tree->get_current_scene()->add_child(std::make_unique<FakeLevel>());
    story->skip_advance();
    story->level_ready(home);
    answer_call();
    ASSERT_NE(story->current_dialog(), nullptr);
    EXPECT_EQ(story->current_dialog()->get_timeline_name(), "starfall_call");
    finish_dialog();
    EXPECT_TRUE(story->basement_unlocked);
    EXPECT_TRUE(story->has_passed_event("starfall_call"));
    EXPECT_FALSE(story->travel_disabled || story->sleep_disabled || story->basement_disabled);

    // The first rainy morning brings its call; afterwards the rules are quiet.
    weather->raining = true;
    morning();
    answer_call();
    finish_dialog();
    EXPECT_TRUE(story->has_passed_event("first_rainy_day"));
    morning();
    EXPECT_TRUE(story->timeline()->events_queue().empty());
    EXPECT_TRUE(story->unread_messages.empty());
}

}  // namespace
}  // namespace qm::test
