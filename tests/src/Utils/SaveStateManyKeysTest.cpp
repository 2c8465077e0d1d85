// A slot whose record holds a great many keys, as a damaged or hostile file may: it loads,
// restores and shows its summary like any other.
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "engine/core/EncryptedFile.h"
#include "engine/core/Json.h"

namespace qm::test {
namespace {

// The last generated key is therefore "k299999".
constexpr int kExtraKeys = 300000;

using SaveStateManyKeysTest = SaveFixture;

// The level's record has to be there too, since a slot without one counts as damaged. The file
// goes to slot 0, the slot a new SaveState loads.
TEST_F(SaveStateManyKeysTest, ASlotRecordWithThreeHundredThousandKeysLoads) {
    Value big = {{"filename", Crate::kScene},
                   {"parent", "/root/Game/LevelGenerator/Objects"},
                   {"path", "/root/Game/LevelGenerator/Objects/Big"}};
    for (int i = 0; i < kExtraKeys; ++i) big["k" + std::to_string(i)] = i;
    // Added last on purpose: the check on the final key below shows that the order of keys
    // survives writing and reading.
    big["stock"] = 42;
    const Value level_record = {{"filename", SaveState::kLevelScene},
                                {"parent", "/root/Game"},
                                {"path", "/root/Game/LevelGenerator"},
                                {"day_cycle_days_passed", 7},
                                {"world_label", "Big Isle"}};
    const Value document = {{"nodes", Value::array({level_record, big})}, {"version", SaveState::kVersion}};
    ASSERT_EQ(EncryptedFile::write(SaveState::slot_path(0), Json::stringify(document) + "\n"),
              EncryptedFile::Status::Ok);

    save->load_state();
    ASSERT_TRUE(save->has_save_data);
    const Value& nodes = save->save_data["nodes"];
    ASSERT_EQ(nodes.size(), 2u);
    // Three header keys, the 300000 generated ones and "stock" make 300004.
    ASSERT_EQ(nodes[1].size(), 3u + kExtraKeys + 1);
    EXPECT_EQ(nodes[1]["k299999"], 299999.0);
    EXPECT_EQ(std::prev(nodes[1].end()).key(), "stock");

    save->restore_level(level);
    // The level already stands in the tree, so of the two nodes only the crate has to be created.
    ASSERT_NE(crate("Big"), nullptr);
    EXPECT_EQ(crate("Big")->stock, 42);

    // Summaries are built from the slot's file again, so this takes the large record through the
    // second reader as well.
    save->preload_states();
    EXPECT_EQ(save->preloaded_slots[0]["label"], "Big Isle");
    EXPECT_EQ(save->preloaded_slots[0]["days"], 7);
}

}  // namespace
}  // namespace qm::test
