/*
 * Tests saving, restoring, slot summaries, backups, damaged files and the global flags against
 * real files in a temporary folder. A typical test saves, or plants a file made by the helpers,
 * then lets load_state fill save_data and restore_level apply it to a level. Results are read from
 * the files' bytes, the journal of the test nodes, the counted signals and the notice shown to the
 * player. A separate SaveState object plays the part of a later run, since it starts without
 * knowledge of the slots.
 */
#include "Utils/SaveState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SaveFixture.h"
#include "UI/SavingMessage.h"
#include "Utils/Dlcs.h"
#include "engine/core/EncryptedFile.h"
#include "engine/core/Json.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SafeSave.h"
#include "engine/text/Label.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete for the next line of the test. Earlier contents are replaced.
void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file of the game's encrypted format with the build's passphrase.
std::string sealed(const std::string& contents) {
    // Sealed in a folder of its own, so nothing shows up next to the slots. The bytes are read
    // into the result before scratch goes out of scope.
    TempDir scratch;
    EXPECT_EQ(EncryptedFile::write(scratch.file("f"), contents), EncryptedFile::Status::Ok);
    return read_bytes(scratch.file("f"));
}

// The decrypted line of a save file.
Value read_save(const std::string& path) {
    std::string contents;
    EXPECT_EQ(EncryptedFile::read(path, contents), EncryptedFile::Status::Ok);
    EXPECT_EQ(contents.find('\n'), contents.size() - 1) << "one line";
    // Text that does not parse becomes a null Value, which the caller's checks then reject.
    return Json::parse(contents).value_or(Value());
}

// A failed ASSERT in a helper leaves only the helper; the calling test is marked as failed but
// runs on.
void write_save(const std::string& path, const Value& document) {
    ASSERT_EQ(EncryptedFile::write(path, Json::stringify(document) + "\n"), EncryptedFile::Status::Ok);
}

// The extra fields are copied in last, so one named like a header field replaces it.
Value record_of(const char* filename, const char* path, const char* parent, Value extra = Value::object()) {
    Value r = {{"filename", filename}, {"parent", parent}, {"path", path}};
    for (auto it = extra.begin(); it != extra.end(); ++it) r[it.key()] = it.value();
    return r;
}

// The records a slot summary reads: the player's and the level's.
Value summary_save(Value player, Value level) {
    // A null argument leaves that record out, while an empty object still adds one with its header
    // only. Without a level record the result is a slot without an island.
    Value nodes = Value::array();
    if (!player.is_null()) nodes.push_back(record_of(SaveState::kPlayerScene, "/root/Game/LevelGenerator/YSort/Player",
                                                     "/root/Game/LevelGenerator/YSort", std::move(player)));
    if (!level.is_null()) {
        nodes.push_back(record_of(SaveState::kLevelScene, "/root/Game/LevelGenerator", "/root/Game", std::move(level)));
    }
    return {{"nodes", nodes}, {"version", SaveState::kVersion}};
}

using SaveStateTest = SaveFixture;

// The first slot carries no number, so slot 3 is "save_state_3.sav" and slot 0 plain
// "save_state.sav". These names find players' existing saves and must not change.
TEST(SaveSlotNames, TenSlotFiles) {
    const char* expected[SaveState::kSlotCount] = {"save_state.sav",   "save_state_1.sav", "save_state_2.sav",
                                                   "save_state_3.sav", "save_state_4.sav", "save_state_5.sav",
                                                   "save_state_6.sav", "save_state_7.sav", "save_state_8.sav",
                                                   "save_state_9.sav"};
    for (int i = 0; i < SaveState::kSlotCount; ++i) EXPECT_EQ(SaveState::slot_file_name(i), expected[i]) << i;
}

// Reads the file back through the helpers rather than through load_state, so the format on disk is
// checked apart from the loading code.
TEST_F(SaveStateTest, SaveWritesOneEncryptedLineOfTheRecordsInTreeOrder) {
    add_crate("CrateA", 1, {16, 32});
    add_crate("CrateB", 2, {-8, 4});
    keeper->chapters = 3;
    save->slot = 4;
    ASSERT_TRUE(save->save_state());
    EXPECT_EQ(saves, 1);

    const std::string path = dir.file("save_state_4.sav");
    EXPECT_EQ(read_bytes(path).find("nodes"), std::string::npos) << "the file is not plain text";
    const Value document = read_save(path);
    ASSERT_TRUE(document.is_object());
    EXPECT_EQ(document.begin().key(), "nodes");
    // Written as a number instead of kVersion, so that a change of the version has to be made here
    // as well.
    EXPECT_EQ(document["version"], 0.2);
    const Value& nodes = document["nodes"];
    // The keeper, the level and two crates; the objects container and the weather are not in the
    // group and get no record.
    ASSERT_EQ(nodes.size(), 4u);
    // The singletons come before the main scene, a parent before its children.
    EXPECT_EQ(nodes[0]["path"], "/root/Keeper");
    EXPECT_EQ(nodes[0]["finished_chapters"], 3);
    EXPECT_EQ(nodes[1]["path"], "/root/Game/LevelGenerator");
    EXPECT_EQ(nodes[2]["path"], "/root/Game/LevelGenerator/Objects/CrateA");
    EXPECT_EQ(nodes[2]["parent"], "/root/Game/LevelGenerator/Objects");
    EXPECT_EQ(nodes[2]["filename"], Crate::kScene);
    EXPECT_EQ(nodes[2]["global_position"], "(16, 32)");
    EXPECT_EQ(nodes[3]["stock"], 2);
}

// On the way to a minigame and back there is no level: a save then would hold no island.
TEST_F(SaveStateTest, WithNoLevelASaveWritesNothingAndTheSlotStaysAsItWas) {
    add_crate("CrateA", 1, {16, 32});
    ASSERT_TRUE(save->save_state());
    // The first save gives the slot contents, against which the refused save is compared byte for
    // byte.
    const std::string before = read_bytes(dir.file("save_state.sav"));
    level->free();
    level = nullptr;
    EXPECT_FALSE(save->save_state());
    EXPECT_EQ(saves, 1) << "no saved signal for a refused save";
    EXPECT_EQ(read_bytes(dir.file("save_state.sav")), before);
    level = game->add_child(std::make_unique<TestLevel>());
    EXPECT_TRUE(save->save_state()) << "with a level again it saves";
}

// Follows the notice through its life: fade in, hold, fade out, gone. Halfway through the fade its
// opacity only has to lie between 0.2 and 0.8, which leaves room for the size of the time steps.
TEST_F(SaveStateTest, SavingShowsTheNoticeWhichFadesAndFreesItself) {
    ASSERT_TRUE(save->save_state());
    SavingMessage* notice = save->notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->get_parent(), save);
    EXPECT_EQ(notice->label()->get_text(), "UI_SAVING");
    EXPECT_FALSE(notice->is_problem());
    run(SavingMessage::kFadeSeconds / 2);
    const double half = notice->label()->get_modulate_in_tree().a;
    EXPECT_GT(half, 0.2);
    EXPECT_LT(half, 0.8);
    run(SavingMessage::kFadeSeconds / 2 + SavingMessage::kHoldSeconds / 2);
    EXPECT_DOUBLE_EQ(notice->label()->get_modulate_in_tree().a, 1.0);
    // The rest of the hold, the fade out and a small margin. The notice has freed itself by then,
    // so the local pointer may no longer be used.
    run(SavingMessage::kHoldSeconds / 2 + SavingMessage::kFadeSeconds + 0.1);
    EXPECT_EQ(save->notice(), nullptr);
}

// The order matters to nodes that look at each other: all new nodes have their data before any
// enters the tree, and childs_loaded runs when all of them are in it.
TEST_F(SaveStateTest, RestoreRunsThreePassesThenHidesTheLoadingAfterOneSecond) {
    add_crate("CrateA", 1, {16, 32});
    add_crate("CrateB", 2, {-8, 4});
    keeper->chapters = 3;
    ASSERT_TRUE(save->save_state());

    // Set back so that the 3 found after the restore can only come from the file.
    keeper->chapters = 0;
    replace_level();
    save->load_state();
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(save->has_save_data);
    // Drops the lines the first crates and the save left, so that the journal holds the restore
    // alone.
    journal().clear();
    save->restore_level(level);

    // The level loads its record too, but TestLevel writes no line for that, so it does not appear
    // here.
    const std::vector<std::string> passes = {
        "show_loading",
        "load Keeper",
        // New nodes are loaded outside the tree, then added in record order.
        "load /root/Game/LevelGenerator/Objects/CrateA",
        "load /root/Game/LevelGenerator/Objects/CrateB",
        "ready CrateA",
        "ready CrateB",
        "childs /root/Game/LevelGenerator/Objects/CrateA",
        "childs /root/Game/LevelGenerator/Objects/CrateB",
    };
    EXPECT_EQ(journal(), passes);
    EXPECT_EQ(keeper->chapters, 3);
    ASSERT_NE(crate("CrateA"), nullptr);
    EXPECT_TRUE(crate("CrateA")->loaded_before_ready);
    EXPECT_EQ(crate("CrateA")->stock, 1);
    EXPECT_EQ(crate("CrateA")->get_position(), Vector2(16, 32));
    EXPECT_EQ(crate("CrateB")->stock, 2);
    EXPECT_EQ(crate("CrateB")->childs_loaded_calls, 1);

    // The loading screen stays for a second even though the passes took no time.
    run(0.9);
    // At 0.9 seconds nothing has been added to the eight lines; the next step, to 1.1, passes the
    // full second.
    EXPECT_EQ(journal().size(), passes.size());
    run(0.2);
    // Everything after the first eight lines, which is what the end of the wait set off.
    std::vector<std::string> after(journal().begin() + static_cast<long>(passes.size()), journal().end());
    EXPECT_EQ(after, (std::vector<std::string>{"restore_weather", "advance_cycle", "hide_loading"}));
}

TEST_F(SaveStateTest, SnapshotsAreDeepCopiesAndTheirRestoreRunsNoDailyStep) {
    Crate* live = add_crate("CrateA", 7, {0, 0});
    const Value snapshot = save->get_nodes_snapshot();
    // Changed after the snapshot was taken: had it shared data with the nodes, it would now show
    // 8.
    live->stock = 8;
    keeper->chapters = 9;
    // Keeper, level and crate in tree order, so index 2 is the crate.
    ASSERT_EQ(snapshot.size(), 3u);
    EXPECT_EQ(snapshot[2]["stock"], 7);

    replace_level();
    journal().clear();
    // With records passed in, the restore uses them instead of save_data; no file has been loaded
    // in this test.
    save->restore_level(level, &snapshot);
    // Whole numbers stay whole in a snapshot; the reader takes them as well as reals.
    EXPECT_EQ(crate("CrateA")->stock, 7);
    // The snapshot's 0 replaces the 9 set afterwards, so a restore also takes back progress made
    // since.
    EXPECT_EQ(keeper->chapters, 0);
    run(1.1);
    // Going back to a snapshot must not move the world on by a day, unlike the restore of a loaded
    // slot. The loading screen is hidden all the same.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "advance_cycle"), 0);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "hide_loading"), 1);
}

TEST_F(SaveStateTest, APersistedSingletonMadeFromItsSceneKeepsItsFlags) {
    Dlcs::register_scene();
    // Made through the registry so that it carries a scene; built directly it would be left out of
    // the save with the message checked below.
    Dlcs* dlcs = add_scene<Dlcs>(Dlcs::kSceneName);
    ASSERT_NE(dlcs, nullptr);
    dlcs->claim_pending_rewars();
    ASSERT_TRUE(dlcs->is_claimed(Dlcs::VALENTINES));
    LogCapture log;
    ASSERT_TRUE(save->save_state());
    EXPECT_FALSE(log.contains("is not an instanced scene"));

    // Clears the claims in the living singleton, so the one found at the end must have come
    // through the file.
    dlcs->persist_reset();
    replace_level();
    save->load_state();
    save->restore_level(level);
    EXPECT_TRUE(dlcs->is_claimed(Dlcs::VALENTINES));
}

// Each bad record is skipped by itself with a line in the log, and the last record shows that the
// ones after it are still applied.
TEST_F(SaveStateTest, RecordsThatCannotBePlacedArePrintedAndTheRestApplied) {
    // Registered without the flag that lets records create it, so it is refused just like an
    // unknown name.
    SceneRegistry::add("test/Unsaved", [] { return std::make_unique<Crate>(); });
    Crate* outsider = add_crate("Outsider", 4, {});
    // Stays in the tree at the path a record below names, but no longer takes part in saves.
    outsider->remove_from_group(SaveState::kPersistGroup);
    const Value records = {
        record_of("test/Nowhere", "/root/Game/LevelGenerator/Objects/A", "/root/Game/LevelGenerator/Objects"),
        record_of("test/Unsaved", "/root/Game/LevelGenerator/Objects/B", "/root/Game/LevelGenerator/Objects"),
        record_of("/tmp/evil.tscn", "/root/Game/LevelGenerator/Objects/C", "/root/Game/LevelGenerator/Objects"),
        record_of(Crate::kScene, "/root/Game/LevelGenerator/Gone/D", "/root/Game/LevelGenerator/Gone"),
        record_of(Crate::kScene, "/root/Game/LevelGenerator/Objects/Outsider", "/root/Game/LevelGenerator/Objects",
                  {{"stock", 40}}),
        Value(12),
        record_of(Crate::kScene, "/root/Game/LevelGenerator/Objects/Kept", "/root/Game/LevelGenerator/Objects",
                  {{"stock", 6}}),
    };
    LogCapture log;
    save->restore_level(level, &records);
    EXPECT_TRUE(log.contains("node 'test/Nowhere' does not exists, skipped"));
    EXPECT_TRUE(log.contains("node 'test/Unsaved' does not exists, skipped"));
    EXPECT_TRUE(log.contains("node '/tmp/evil.tscn' does not exists, skipped"));
    EXPECT_TRUE(log.contains("parent for persistent node 'test/Crate' is missing, skipped"));
    // The bare number 12 has no "filename", so the message carries an empty name.
    EXPECT_TRUE(log.contains("node '' does not exists, skipped"));
    // A living node outside the group "Persist" is not loaded into.
    EXPECT_EQ(outsider->stock, 4);
    // The outsider and "Kept"; none of the refused records left a node behind.
    EXPECT_EQ(level->objects->get_child_count(), 2u);
    ASSERT_NE(crate("Kept"), nullptr);
    EXPECT_EQ(crate("Kept")->stock, 6);
    // Past the one second wait: skipped records must not keep the loading screen up.
    run(1.1);
    EXPECT_EQ(journal().back(), "hide_loading");
}

// A bad field costs only that field. Text for the stock gives 5, a number for the position gives
// the origin, and 1e300, far beyond the largest stock, also gives 5 instead of being cast to an
// int.
TEST_F(SaveStateTest, WrongTypedValuesTakeTheDefaultsAndKeepTheRecord) {
    const Value records = {record_of(Crate::kScene, "/root/Game/LevelGenerator/Objects/Odd",
                                     "/root/Game/LevelGenerator/Objects",
                                     {{"stock", "lots"}, {"global_position", 7}}),
                           record_of(Crate::kScene, "/root/Game/LevelGenerator/Objects/Huge",
                                     "/root/Game/LevelGenerator/Objects", {{"stock", 1e300}})};
    save->restore_level(level, &records);
    ASSERT_NE(crate("Odd"), nullptr);
    EXPECT_EQ(crate("Odd")->stock, Crate::kDefaultStock);
    EXPECT_EQ(crate("Odd")->get_position(), Vector2());
    ASSERT_NE(crate("Huge"), nullptr);
    EXPECT_EQ(crate("Huge")->stock, Crate::kDefaultStock);
}

TEST_F(SaveStateTest, SnapshotSkipsNodesThatCannotBeSaved) {
    // Built without the registry, so it has no scene a restore could make it from.
    auto loose = std::make_unique<Crate>();
    loose->set_name("Loose");
    level->objects->add_child(std::move(loose));
    auto plain = std::make_unique<Node>("Plain");
    // The opposite case: it has a scene and the group, but is not Persistent and so cannot write a
    // record.
    plain->set_scene_file("test/Plain");
    plain->add_to_group(SaveState::kPersistGroup);
    level->objects->add_child(std::move(plain));
    LogCapture log;
    const Value records = save->get_nodes_snapshot();
    EXPECT_EQ(records.size(), 2u) << "only the keeper and the level";
    EXPECT_TRUE(log.contains("persistent node 'Loose' is not an instanced scene, skipped"));
    EXPECT_TRUE(log.contains("persistent node 'Plain' is missing a persist_save() function, skipped"));
}

TEST_F(SaveStateTest, MissingSlotLoadsNothingAndAnotherVersionIsTakenAsItIs) {
    save->slot = 1;
    save->load_state();
    // The loaded signal comes even when there is no file, so whoever waits for it has to look at
    // has_save_data.
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(save->has_save_data);

    // The level's record keeps the slot from counting as damaged. The version 0.1 is neither
    // refused nor converted: save_data equals the document as written.
    const Value old = {{"nodes", Value::array({record_of(SaveState::kLevelScene, "/root/Game/LevelGenerator", "/root/Game"),
                                               record_of(Crate::kScene, "/root/x", "/root")})},
                       {"version", 0.1}};
    write_save(dir.file("save_state_1.sav"), old);
    save->load_state();
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(save->has_save_data);
    EXPECT_EQ(save->save_data, old);
}

// Each file leaves out or spoils something else. The label is world_label if it is text, even
// empty text; failing that the seed, and failing that "0".
TEST_F(SaveStateTest, SlotSummariesReadCoinsLabelDaysAndHat) {
    write_save(dir.file("save_state.sav"),
               summary_save({{"coins", 1234.5}, {"hat_id", "Hat03"}},
                            {{"day_cycle_days_passed", 12.0}, {"world_label", "Quill Isle"}, {"world_seed", 5.0}}));
    write_save(dir.file("save_state_2.sav"), summary_save({{"coins", 10.0}}, {{"world_label", ""}, {"world_seed", 9.0}}));
    // Larger than a signed 32 bit number can hold, so it shows that the seed is not squeezed into
    // an int on its way to the label.
    write_save(dir.file("save_state_3.sav"), summary_save(Value(), {{"world_seed", 4202535822.0}}));
    write_save(dir.file("save_state_4.sav"), summary_save(Value(), Value()));
    write_save(dir.file("save_state_5.sav"),
               summary_save({{"coins", "rich"}, {"hat_id", 3}}, {{"day_cycle_days_passed", 2.5}, {"world_label", 8}}));
    save->preload_states();

    const auto& slots = save->preloaded_slots;
    EXPECT_EQ(slots[0], (Value{{"coins", 1234.5}, {"label", "Quill Isle"}, {"days", 12}, {"hat_id", "Hat03"}}));
    // Slot 1 has no file. Null stands for an empty slot, in contrast to a damaged one, which has a
    // summary with a flag.
    EXPECT_TRUE(slots[1].is_null());
    EXPECT_EQ(slots[2]["label"], "") << "a label stored empty stays empty";
    EXPECT_EQ(slots[2]["coins"], 10.0);
    EXPECT_EQ(slots[2]["hat_id"], "");
    EXPECT_EQ(slots[3]["label"], "4202535822") << "no label: the seed";
    EXPECT_EQ(slots[4], (Value{{"coins", 0.0}, {"label", "0"}, {"days", 0}, {"hat_id", ""}, {"damaged", true}}))
        << "a slot without its island is damaged";
    // Values of the wrong kind count as missing.
    EXPECT_EQ(slots[5], (Value{{"coins", 0.0}, {"label", "0"}, {"days", 0}, {"hat_id", ""}}));
    for (size_t i = 6; i < slots.size(); ++i) EXPECT_TRUE(slots[i].is_null()) << i;
}

TEST_F(SaveStateTest, SlotSummariesReadOnlyTheRecordsOfTheSlotList) {
    // Bare fragments without braces, to be spliced into JSON text. The files are spelled out by
    // hand because a key repeated within one object cannot be made by setting fields of a Value.
    const std::string player = std::string("\"filename\":\"") + SaveState::kPlayerScene + "\"";
    const std::string level = std::string("\"filename\":\"") + SaveState::kLevelScene + "\"";
    // Records nested in other values, a record's own dictionaries and lists, and lists in the
    // list are not records of the slot; a whole number reads as a real.
    write_bytes(dir.file("save_state.sav"),
                sealed("{\"version\":0.2,\"other\":{\"nodes\":[{" + player + ",\"coins\":99}]},\"nodes\":[{" +
                       player + ",\"coins\":5,\"meta\":{" + level + ",\"world_label\":\"Inner\",\"coins\":7}},[{" +
                       level + ",\"world_label\":\"InList\"}],3,\"x\",{" + level + "}]}\n"));
    // Kept keys holding lists or dictionaries are of the wrong kind; a present seed still names
    // the island when the label is not a text.
    write_bytes(dir.file("save_state_1.sav"),
                sealed("{\"nodes\":[{" + player + ",\"coins\":[1],\"hat_id\":{\"a\":1}},{" + level +
                       ",\"world_label\":{\"a\":1},\"world_seed\":77,\"day_cycle_days_passed\":[3]}]}\n"));
    // A later record of the same scene wins, and a repeated list "nodes" replaces the first.
    write_bytes(dir.file("save_state_2.sav"),
                sealed("{\"nodes\":[{" + player + ",\"coins\":1}],\"nodes\":[{" + player + ",\"coins\":2},{" + player +
                       ",\"coins\":3,\"hat_id\":\"Hat01\"},{" + level + "}]}\n"));
    // An island's record only inside another value, or only in a list "nodes" that a later one
    // replaces, is no island: the slot is damaged, to the summary as to a load.
    write_bytes(dir.file("save_state_3.sav"),
                sealed("{\"nodes\":[{" + level + "}],\"nodes\":[{" + player + ",\"meta\":{" + level + "}}]}\n"));
    save->preload_states();
    const auto& slots = save->preloaded_slots;
    // Coins are 5, not the 99 under "other" nor the 7 under "meta", and neither "Inner" nor
    // "InList" became the label.
    EXPECT_EQ(slots[0], (Value{{"coins", 5.0}, {"label", "0"}, {"days", 0}, {"hat_id", ""}}));
    EXPECT_EQ(slots[1], (Value{{"coins", 0.0}, {"label", "77"}, {"days", 0}, {"hat_id", ""}}));
    // The first list with its 1 coin is gone, and of the two player records in the second the
    // later one, with 3, wins over 2.
    EXPECT_EQ(slots[2], (Value{{"coins", 3.0}, {"label", "0"}, {"days", 0}, {"hat_id", "Hat01"}}));
    EXPECT_TRUE(slots[3].value("damaged", false));
    // What the summary takes as sound, a load reads.
    for (int i : {0, 1, 2, 3}) {
        // Summary and load have to agree on what is damaged, or the menu would offer a slot that
        // cannot be loaded.
        save->slot = i;
        save->load_state();
        EXPECT_EQ(save->has_save_data, i != 3) << i;
        EXPECT_EQ(save->slot_damaged, i == 3) << i;
    }
}

TEST_F(SaveStateTest, AFailedWriteIsReportedWithoutSaved) {
    // A plain file where a folder is needed: the folder "saves" cannot be made below it, so the
    // write fails whatever rights the test runs with.
    write_bytes(dir.file("not_a_folder"), "x");
    Paths::set_user_dir_override(dir.file("not_a_folder") + "/saves");
    LogCapture log;
    EXPECT_FALSE(save->save_state());
    // A caller waiting for the saved signal is not told of success; the player sees a notice
    // marked as a problem instead.
    EXPECT_EQ(saves, 0);
    ASSERT_NE(save->notice(), nullptr);
    EXPECT_TRUE(save->notice()->is_problem());
    EXPECT_EQ(save->notice()->label()->get_text(), SaveState::kSaveFailedKey);
    EXPECT_TRUE(log.contains("save: slot 0 was not saved"));
}

// After two saves the slot holds stock 2 and its backup stock 1. Index 2 is the crate, after the
// keeper and the level.
TEST_F(SaveStateTest, EverySaveKeepsThePreviousOneAsTheBackup) {
    Crate* live = add_crate("CrateA", 1, {});
    ASSERT_TRUE(save->save_state());
    live->stock = 2;
    ASSERT_TRUE(save->save_state());
    EXPECT_EQ(read_save(dir.file("save_state.sav"))["nodes"][2]["stock"], 2);
    EXPECT_EQ(read_save(SafeSave::backup_path(dir.file("save_state.sav")))["nodes"][2]["stock"], 1);
}

TEST_F(SaveStateTest, ADamagedSlotFallsBackOnItsBackupAndTellsThePlayer) {
    Crate* live = add_crate("CrateA", 1, {});
    ASSERT_TRUE(save->save_state());
    live->stock = 2;
    ASSERT_TRUE(save->save_state());
    const std::string path = dir.file("save_state.sav");
    std::string bytes = read_bytes(path);
    // An exclusive or with a nonzero value changes the byte whatever it was, so the file is sure
    // to differ from what was saved.
    bytes[bytes.size() - 5] ^= 0x40;
    write_bytes(path, bytes);

    save->preload_states();
    // The empty label is the one TestLevel stored, read from the backup; a damaged slot without a
    // backup would show "0" and the flag.
    EXPECT_EQ(save->preloaded_slots[0]["label"], "");
    EXPECT_FALSE(save->preloaded_slots[0].contains("damaged"));
    save->load_state();
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(save->has_save_data);
    EXPECT_FALSE(save->slot_damaged);
    EXPECT_TRUE(save->loaded_backup());
    // The backup dates from the first save, so the second save's stock of 2 is lost to the load.
    EXPECT_EQ(save->save_data["nodes"][2]["stock"], 1);
    ASSERT_NE(save->notice(), nullptr);
    EXPECT_EQ(save->notice()->label()->get_text(), SaveState::kBackupLoadedKey);

    // The next save moves the damaged file aside; the sound backup stays the backup.
    ASSERT_TRUE(save->save_state());
    EXPECT_EQ(read_bytes(path + ".damaged"), bytes);
    // The loaded data was not restored here, so the living crate still has stock 2 and that is
    // what gets written.
    EXPECT_EQ(read_save(path)["nodes"][2]["stock"], 2);
    // Still the first save. Had the damaged file been moved into the backup's place as usual, the
    // last readable copy would be gone.
    EXPECT_EQ(read_save(SafeSave::backup_path(path))["nodes"][2]["stock"], 1);

    // A slot file that went missing is told as missing, not as damaged.
    fs::remove(path);
    // Removed so that the notice found below must have been made by the next load.
    save->notice()->free();
    save->load_state();
    ASSERT_TRUE(save->has_save_data);
    EXPECT_TRUE(save->loaded_backup());
    ASSERT_NE(save->notice(), nullptr);
    EXPECT_EQ(save->notice()->label()->get_text(), SaveState::kBackupOfMissingKey);
}

// Files that exist but are not a readable save of this game.
struct Unreadable {
    const char* what;
    // A function rather than finished bytes: the parameters are built while the tests are
    // registered, but sealing uses a temporary folder and EXPECT, which belong inside a running
    // test.
    std::string (*bytes)();
};

// Found by GoogleTest through the argument's type, so a failure names the case instead of dumping
// the struct's bytes.
void PrintTo(const Unreadable& file, std::ostream* os) { *os << file.what; }

class UnreadableSlotTest : public SaveFixture, public ::testing::WithParamInterface<Unreadable> {};

// Runs once for each kind of file listed below. Whatever the fault, the player must see the slot
// as damaged, and a save must leave the file alone, as it may still be worth rescuing.
TEST_P(UnreadableSlotTest, IsShownDamagedAndNeverWrittenOverUntilRemoved) {
    const std::string path = dir.file("save_state_2.sav");
    const std::string bytes = GetParam().bytes();
    write_bytes(path, bytes);

    save->preload_states();
    const Value& summary = save->preloaded_slots[2];
    // Null would offer the slot as free for a new game.
    ASSERT_FALSE(summary.is_null()) << "never counted as empty";
    EXPECT_EQ(summary, (Value{{"coins", 0.0}, {"label", "0"}, {"days", 0}, {"hat_id", ""}, {"damaged", true}}));

    save->slot = 2;
    LogCapture log;
    save->load_state();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(save->has_save_data);
    EXPECT_TRUE(save->slot_damaged);
    EXPECT_TRUE(log.contains("save: slot 2 is damaged and has no sound backup; it is left as it is"));
    ASSERT_NE(save->notice(), nullptr);
    EXPECT_EQ(save->notice()->label()->get_text(), SaveState::kSaveDamagedKey);

    // The refused save must also leave no trace beside the file: neither a copy moved aside nor a
    // backup.
    EXPECT_FALSE(save->save_state());
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(read_bytes(path), bytes);
    EXPECT_FALSE(fs::exists(path + ".damaged"));
    EXPECT_FALSE(fs::exists(SafeSave::backup_path(path)));

    // Removing the slot is the one way to use it again.
    save->clear_state_at_slot(2);
    // The slot number is still 2 and the object the same, so clearing has also lifted the block
    // that the failed load put on it.
    ASSERT_TRUE(save->save_state());
    EXPECT_TRUE(read_save(path).is_object());
}

// The cases go from the outside in: bytes that are not the encrypted format, sealed files that do
// not open, then files that open but hold text which is no JSON or no save. 1e999 is beyond the
// range of a double, which ends near 1.8e308, and the byte 0xff never occurs in UTF-8. The names
// become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSlotTest,
    ::testing::Values(
        Unreadable{"Garbage", [] { return std::string(300, '\x5a'); }},
        Unreadable{"Empty", [] { return std::string(); }},
        Unreadable{"PlainJson", [] { return std::string("{\"nodes\":[],\"version\":0.2}\n"); }},
        Unreadable{"NoIsland", [] { return sealed("{\"nodes\":[],\"version\":0.2}\n"); }},
        // Damage in the header is damage, not a newer format.
        Unreadable{"FlippedVersionBit",
                   [] {
                       std::string bytes = sealed("{\"nodes\":[],\"version\":0.2}\n");
                       // Flips a single bit and leaves all other bytes as sealed.
                       bytes[4] ^= 0x02;
                       return bytes;
                   }},
        Unreadable{"OtherPassphrase",
                   [] { return EncryptedFile::seal("{\"nodes\":[],\"version\":0.2}\n", "another-game").value(); }},
        Unreadable{"CutShort", [] { return sealed("{\"nodes\":[],\"version\":0.2}\n").substr(0, 120); }},
        Unreadable{"NotJson", [] { return sealed("nodes: none\n"); }},
        Unreadable{"NotASave", [] { return sealed("[1,2,3]\n"); }},
        Unreadable{"NodesNotAList", [] { return sealed("{\"nodes\":{},\"version\":0.2}\n"); }},
        // Faults deep inside a record the summary does not read still make the slot unreadable.
        Unreadable{"TooDeep",
                   [] { return sealed("{\"nodes\":[{\"a\":" + std::string(600, '[') + std::string(600, ']') + "}]}\n"); }},
        Unreadable{"HugeNumber", [] { return sealed("{\"nodes\":[{\"a\":{\"b\":1e999}}],\"version\":0.2}\n"); }},
        Unreadable{"BadUtf8", [] { return sealed("{\"nodes\":[{\"a\":\"\xff\"}],\"version\":0.2}\n"); }},
        Unreadable{"TrailingText", [] { return sealed("{\"nodes\":[],\"version\":0.2} x\n"); }}),
    [](const ::testing::TestParamInfo<Unreadable>& info) { return std::string(info.param.what); });

TEST_F(SaveStateTest, AKeptDamageNoticeGoesOnceThePlayerMovesOn) {
    write_bytes(dir.file("save_state_4.sav"), "damaged");
    // Loading another slot comes first, since the second round needs the damaged file again and
    // ends by removing it.
    for (const bool by_removing : {false, true}) {
        save->slot = 4;
        save->load_state();
        SavingMessage* notice = save->notice();
        ASSERT_NE(notice, nullptr);
        // The main scene keeps it up while the player chooses.
        notice->stay();
        // Twice the normal time for a problem, so without stay() the notice would be gone by now.
        run(SavingMessage::kProblemHoldSeconds * 2);
        ASSERT_EQ(save->notice(), notice);
        if (by_removing) {
            save->clear_state_at_slot(4);
        } else {
            // Slot 1 has no file, so this load brings no notice of its own that could take the
            // place of the old one.
            save->slot = 1;
            save->load_state();
        }
        EXPECT_FALSE(notice->is_staying());
        // The hold starts anew when the player moves on; time spent while staying does not count
        // against it.
        run(SavingMessage::kProblemHoldSeconds);
        ASSERT_EQ(save->notice(), notice) << "its whole long time again";
        run(SavingMessage::kFadeSeconds * 2 + 0.1);
        EXPECT_EQ(save->notice(), nullptr);
    }
}

TEST_F(SaveStateTest, AnUnreadSlotIsCheckedBeforeItsFirstWrite) {
    const std::string path = dir.file("save_state_6.sav");
    write_bytes(path, "damaged");
    // The slot is set without a load, so the save itself has to find out that the file there is
    // damaged. It then moves the file aside and succeeds, unlike after a load that reported the
    // damage.
    save->slot = 6;
    ASSERT_TRUE(save->save_state());
    EXPECT_EQ(read_bytes(path + ".damaged"), "damaged");
    // A second damaged file does not take the first one's place.
    write_bytes(path, "damaged again");
    // Knows nothing of the slot, as after a restart. The object used above has already written
    // slot 6 and would not show the check before a first write.
    SaveState fresh;
    fresh.slot = 6;
    ASSERT_TRUE(fresh.save_state());
    EXPECT_EQ(read_bytes(path + ".damaged"), "damaged");
    // The number goes up instead of the first kept file being replaced, so both damaged files
    // remain.
    EXPECT_EQ(read_bytes(path + ".damaged-2"), "damaged again");
}

TEST_F(SaveStateTest, ClearingRemovesTheSlotAndItsBackupAndIgnoresIndicesOutside) {
    save->slot = 3;
    ASSERT_TRUE(save->save_state());
    // The second save is what creates the backup that clearing has to remove as well.
    ASSERT_TRUE(save->save_state());
    const std::string path = dir.file("save_state_3.sav");
    save->preload_states();
    ASSERT_FALSE(save->preloaded_slots[3].is_null());

    // Valid slots are 0 to 9, so 10 is the first one past the end.
    for (int outside : {-1, -5, 10, 11}) save->clear_state_at_slot(outside);
    EXPECT_TRUE(fs::exists(path));

    save->clear_state_at_slot(3);
    // The summary held in memory is cleared at once, without another call of preload_states.
    EXPECT_TRUE(save->preloaded_slots[3].is_null());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(SafeSave::backup_path(path)));
    // With a backup left behind, this load would fall back on it and bring the removed world back.
    save->load_state();
    EXPECT_FALSE(save->has_save_data) << "a removed world never comes back";
}

TEST_F(SaveStateTest, WithSavingDisabledNothingIsReadWrittenOrDeleted) {
    // Written while saving is still on, to give the disabled object a real file it could read or
    // delete.
    save->slot = 2;
    ASSERT_TRUE(save->save_state());
    ProjectSettings::set(SaveState::kSaveDisabledSetting, true);
    // Made after the setting is in place; the fixture's own object was made before it.
    SaveState off;
    int off_saves = 0;
    int off_loads = 0;
    off.saved.connect([&] { ++off_saves; });
    off.loaded.connect([&] { ++off_loads; });
    off.slot = 5;
    // Counts as success and emits saved although nothing is written, so callers need no special
    // case when saving is off.
    EXPECT_TRUE(off.save_state());
    EXPECT_EQ(off_saves, 1);
    EXPECT_EQ(off.notice(), nullptr) << "only saved is emitted";
    EXPECT_FALSE(fs::exists(dir.file("save_state_5.sav")));
    off.game_finished = true;
    EXPECT_TRUE(off.save_global_flags());
    EXPECT_FALSE(fs::exists(dir.file("game_flags.sav")));
    off.slot = 2;
    off.load_state();
    EXPECT_EQ(off_loads, 1);
    EXPECT_FALSE(off.has_save_data);
    off.clear_state_at_slot(2);
    EXPECT_TRUE(fs::exists(dir.file("save_state_2.sav")));
    off.preload_states();
    // The file of slot 2 is still there, as just checked, yet the slot is shown as empty because
    // it is not read.
    EXPECT_TRUE(off.preloaded_slots[2].is_null());
}

TEST_F(SaveStateTest, GlobalFlagsSurviveARunAndADamagedFlagsFileIsKeptAside) {
    EXPECT_FALSE(save->game_finished);
    save->game_finished = true;
    ASSERT_TRUE(save->save_global_flags());
    const Value flags = read_save(dir.file("game_flags.sav"));
    EXPECT_EQ(flags, (Value{{"game_finished", true}}));

    // Stands for the next start of the game, since it can know the flag only from the file.
    SaveState next;
    next.load_global_flags();
    EXPECT_TRUE(next.game_finished);

    write_bytes(dir.file("game_flags.sav"), "not flags");
    // With no backup to fall back on, the damaged file has to lead to the default. Removing a file
    // that is not there is no error.
    fs::remove(SafeSave::backup_path(dir.file("game_flags.sav")));
    SaveState damaged;
    damaged.load_global_flags();
    EXPECT_FALSE(damaged.game_finished);
    // The damaged flags do not block saving as a loaded damaged slot does: the file is moved aside
    // and a new one written.
    ASSERT_TRUE(damaged.save_global_flags());
    EXPECT_EQ(read_bytes(dir.file("game_flags.sav.damaged")), "not flags");
}

TEST_F(SaveStateTest, GlobalFlagsFallBackOnTheirBackup) {
    save->game_finished = true;
    ASSERT_TRUE(save->save_global_flags());
    // Saved twice so that the backup holds the flag as well; after a single save there would be no
    // earlier file to keep.
    ASSERT_TRUE(save->save_global_flags());
    write_bytes(dir.file("game_flags.sav"), "cut sho");
    SaveState next;
    next.load_global_flags();
    EXPECT_TRUE(next.game_finished);
}

}  // namespace
}  // namespace qm::test
