/*
 * Checks that what persist_save writes about a player is what persist_load puts back, and how a
 * load treats keys that are missing or hold bad values. The tests take the record through JSON
 * text, change the record or the player, load it into that same player and read the stats, tools,
 * hat and modifiers again. Because one player is reused, state left by an earlier load is still
 * there when the next one starts.
 */
#include <gtest/gtest.h>

#include "Actor/PlayerPetController.h"
#include "PlayerFixture.h"
#include "engine/core/Json.h"

namespace qm::test {
namespace {

class PlayerRecordTest : public PlayerFixture {
protected:
    // Writing to text and parsing it again leaves only what JSON can carry, so a value that does
    // not survive the file format fails here.
    Value saved() const { return *Json::parse(Json::stringify(player->persist_save())); }
};

TEST_F(PlayerRecordTest, TheRecordSurvivesASaveAndRestoreInPlace) {
    stats->set_coins(1234.0);
    stats->restore_stamina(40.0);
    stats->set_health(70.0);
    tools->set_water_level(42.0);
    tools->set_disabled({ToolMenu::AXE, ToolMenu::FISHING_ROD});
    player->update_hat("beanie");
    // The third argument is the time left: the buff is 270 s into its 300 s, and the load has to
    // bring back both numbers.
    stats->add_buff(Buffs::SPEED, 300.0, 30.0);
    const Value record = saved();
    EXPECT_EQ(record["filename"], Player::kSceneName);
    EXPECT_EQ(record["path"], player->get_path());
    // Tools are saved as plain numbers, AXE as 1 and FISHING_ROD as 4, so renumbering them would
    // change the meaning of existing records.
    EXPECT_EQ(record["tools_disabled"], Value::array({1, 4}));
    EXPECT_EQ(record["hat_id"], "beanie");

    // Loaded into a player at full strength with a pet's +0.15 energy, as a restore does.
    modifiers->player_energy = 1.15;
    // The values are moved away from the record first, or a load that did nothing would pass.
    stats->restore_stamina(100.0);
    stats->set_coins(0.0);
    tools->set_water_level(100.0);
    tools->set_disabled({});
    stats->clean_buffs();
    player->update_hat("");
    player->persist_load(record);
    EXPECT_DOUBLE_EQ(stats->get_stamina(), 40.0) << "the energy bonus is for spending, not for loading";
    EXPECT_DOUBLE_EQ(stats->get_health(), 70.0);
    EXPECT_DOUBLE_EQ(stats->get_coins(), 1234.0);
    EXPECT_DOUBLE_EQ(tools->get_water_level(), 42.0);
    EXPECT_EQ(tools->get_disabled(), (std::vector<int>{ToolMenu::AXE, ToolMenu::FISHING_ROD}));
    EXPECT_EQ(player->hat_id, "beanie");
    ASSERT_NE(stats->find_buff(Buffs::SPEED), nullptr);
    EXPECT_DOUBLE_EQ(stats->find_buff(Buffs::SPEED)->time_left(), 30.0);
    EXPECT_DOUBLE_EQ(stats->find_buff(Buffs::SPEED)->duration, 300.0);
    EXPECT_NE(record.find("global_position"), record.end()) << "written for others, not read back";
}

TEST_F(PlayerRecordTest, MissingOptionalKeysLeaveThingsAsTheyAre) {
    player->update_hat("crown");
    stats->add_buff(Buffs::LUCK, 100.0);
    Value record = saved();
    record.erase("hat_id");
    record.erase("pet_id");
    record.erase("buffs");
    // The LUCK buff is still running, so the load must not clear the buffs before it knows that
    // the record has a list of them.
    player->persist_load(record);
    EXPECT_EQ(player->hat_id, "crown");
    EXPECT_EQ(stats->get_buffs().size(), 1u);
}

TEST_F(PlayerRecordTest, BadSavedValuesCountAsMissing) {
    tools->set_disabled({});
    const Value good = saved();
    struct Case {
        const char* key;
        Value value;
    };
    // None of 7, -1, 2.5 and the string "1" names a tool, so that list must not lock anything.
    const Case cases[] = {
        {"max_stamina", 0.0},  {"max_stamina", -5.0},  {"max_stamina", "lots"}, {"max_health", 0.0},
        {"water_level", 250.0}, {"water_level", -3.0}, {"tools_disabled", Value::array({7, -1, 2.5, "1"})},
        {"stamina", "full"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps it to one bad key at a time.
        Value record = good;
        record[c.key] = c.value;
        player->persist_load(record);
        const std::string what = std::string(c.key) + " = " + c.value.dump();
        EXPECT_GT(stats->max_stamina, 0.0) << what;
        EXPECT_GT(stats->max_health, 0.0) << what;
        EXPECT_GE(tools->get_water_level(), 0.0) << what;
        EXPECT_LE(tools->get_water_level(), 100.0) << what;
        EXPECT_FALSE(tools->any_locked()) << what;
    }
    Value over = good;
    over["water_level"] = 250.0;
    player->persist_load(over);
    EXPECT_EQ(tools->get_water_level(), 100.0) << "clamped, not dropped";

    // A repeated lock is kept once, so unlocking it once frees the tool.
    Value repeated = good;
    // 3.0 is a whole number and counts as PICKAXE, unlike the 2.5 above.
    repeated["tools_disabled"] = Value::array({3.0, 3.0});
    player->persist_load(repeated);
    EXPECT_EQ(tools->get_disabled(), std::vector<int>{ToolMenu::PICKAXE});
    tools->erase_disabled(ToolMenu::PICKAXE);
    EXPECT_FALSE(tools->any_locked());
}

TEST_F(PlayerRecordTest, ThePetsModifierFollowsItsId) {
    GlobalModifiers* mods = modifiers;
    PlayerPetController* pets = player->get_pet_controller();
    const std::string first = "A7WH4";
    pets->set_pet_id(first);
    EXPECT_TRUE(mods->has_modifier(first));
    Value record = saved();
    EXPECT_EQ(record["pet_id"], first);
    record["pet_id"] = "";
    // Loading another id has to take away the modifier registered under the first one.
    player->persist_load(record);
    EXPECT_FALSE(mods->has_modifier(first));
}

}  // namespace
}  // namespace qm::test
