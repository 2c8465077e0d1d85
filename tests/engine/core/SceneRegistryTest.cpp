/*
 * Registers one scene under a name, then builds it directly and through the tree. The registry
 * maps names to builder functions and is static, so the fixture empties it around each test. Scene
 * changes are queued and take effect in end_frame, which is why the tree tests call it before
 * looking at the new scene.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"

using namespace qm;

namespace {
constexpr const char* kLevel = "src/Level/LevelGenerator";

class SceneRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneRegistry::clear();
        SceneRegistry::add(
            kLevel,
            [this] {
                // The builder holds a pointer to the fixture, so TearDown has to clear the
                // registry before the fixture is destroyed.
                ++built;
                auto level = std::make_unique<Node>("LevelGenerator");
                level->add_child(std::make_unique<Node>("Objects"));
                return level;
            },
            true);
    }
    void TearDown() override { SceneRegistry::clear(); }
    int built = 0;
};
}  // namespace

TEST_F(SceneRegistryTest, OnlyRegisteredNamesAreInstanced) {
    std::unique_ptr<Node> level = SceneRegistry::instance(kLevel);
    ASSERT_NE(level, nullptr);
    // The builder never sets this; instancing marks the node with its registered name.
    EXPECT_EQ(level->get_scene_file(), kLevel);
    EXPECT_NE(level->get_node("Objects"), nullptr);
    EXPECT_TRUE(SceneRegistry::is_persisted(kLevel));
    LogCapture log;
    // Names are looked up as whole keys, so a path that begins like a registered one finds
    // nothing.
    EXPECT_EQ(SceneRegistry::instance("src/Level/../../etc/passwd"), nullptr);
    EXPECT_EQ(SceneRegistry::instance(""), nullptr);
    EXPECT_TRUE(log.contains("not registered"));
    EXPECT_EQ(SceneRegistry::names(), (std::vector<std::string>{kLevel}));
}

TEST_F(SceneRegistryTest, ChangingAndReloadingTheMainSceneKeepsTheSingletons) {
    SceneTree tree;
    Node* items = tree.add_singleton(std::make_unique<Node>("ItemsDb"));
    EXPECT_FALSE(tree.change_scene("src/Unknown"));
    ASSERT_TRUE(tree.change_scene(kLevel));
    EXPECT_EQ(tree.get_current_scene(), nullptr);  // it comes at the end of the frame
    tree.end_frame();
    Node* first = tree.get_current_scene();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_path(), "/root/LevelGenerator");
    // After the reload first points to a freed node, so only this weak reference can be asked
    // about it.
    WeakRef<Node> old(first);
    first->set_meta("changed", true);

    ASSERT_TRUE(tree.reload_current_scene());
    tree.end_frame();
    EXPECT_FALSE(old.is_valid());
    Node* second = tree.get_current_scene();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->has_meta("changed"));  // made afresh from its builder
    EXPECT_EQ(second->get_name(), "LevelGenerator");
    // One build for the change and one for the reload; the unknown name added none.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(tree.get_singleton("ItemsDb"), items);
    // The singleton comes before the scene among the root's children and keeps that place through
    // the reload.
    EXPECT_EQ(tree.get_root()->get_child(0), items);
}
