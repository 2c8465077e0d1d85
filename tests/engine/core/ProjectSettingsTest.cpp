/*
 * Feeds key=value texts and typed reads to the settings store, which is shared by the whole
 * process. The fixture declares one switch, one number and one text, and resets the store before
 * and after each test so that no value carries over. The declared default decides how a text is
 * parsed and is what a refused assignment leaves behind.
 */
#include <gtest/gtest.h>

#include "engine/core/ProjectSettings.h"

using namespace qm;

namespace {
struct OverrideCase {
    std::string assignment;
    bool accepted;
    Value after;  // the value of the key the assignment names
};

class ProjectSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The kind of each default matters: false makes a switch, 300.0 a number and empty text a
        // string.
        ProjectSettings::declare("test/switch", false);
        ProjectSettings::declare("test/count", 300.0);
        ProjectSettings::declare("test/name", "");
        ProjectSettings::reset();
    }
    void TearDown() override { ProjectSettings::reset(); }
};
}  // namespace

TEST_F(ProjectSettingsTest, CommandLineValuesAreReadAsTheDeclaredKind) {
    const std::vector<OverrideCase> cases = {
        {"test/switch=true", true, true},
        {"test/switch=yes", false, false},
        {"test/count=12.5", true, 12.5},
        {"test/count=12abc", false, 300.0},
        {"test/count=inf", false, 300.0},
        {"test/count=", false, 300.0},
        {"test/name=opening cutscene", true, "opening cutscene"},
        {"test/name=", true, ""},
        {"test/name=a=b", true, "a=b"},
    };
    for (const OverrideCase& c : cases) {
        // Without this a refused case could show the value an earlier case had set instead of the
        // declared default.
        ProjectSettings::reset();
        std::string error;
        EXPECT_EQ(ProjectSettings::override_from_text(c.assignment, error), c.accepted) << c.assignment;
        EXPECT_EQ(error.empty(), c.accepted) << c.assignment << ": " << error;
        // The key ends at the first equals sign, so test/name=a=b names test/name and gives it
        // a=b.
        const std::string key = c.assignment.substr(0, c.assignment.find('='));
        EXPECT_EQ(ProjectSettings::get(key), c.after) << c.assignment;
    }
}

TEST_F(ProjectSettingsTest, UnknownKeysAndMalformedAssignmentsAreRefused) {
    // In turn: a key that was never declared, no separator at all, and an empty key.
    for (const std::string bad : {"test/missing=1", "no equals sign", "=true"}) {
        std::string error;
        EXPECT_FALSE(ProjectSettings::override_from_text(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(ProjectSettings::has("test/missing"));
}

TEST_F(ProjectSettingsTest, TypedReadsFallBackAndResetRestoresDefaults) {
    ProjectSettings::set("test/count", 5);
    EXPECT_EQ(ProjectSettings::get_number("test/count"), 5.0);
    EXPECT_EQ(ProjectSettings::get_bool("test/count", true), true);  // not a switch
    EXPECT_EQ(ProjectSettings::get_string("test/nothing", "fallback"), "fallback");
    ProjectSettings::set_debug_build(true);
    EXPECT_TRUE(ProjectSettings::is_debug_build());
    // Clears the debug-build flag as well as the changed values.
    ProjectSettings::reset();
    EXPECT_EQ(ProjectSettings::get_number("test/count"), 300.0);
    EXPECT_FALSE(ProjectSettings::is_debug_build());
}
