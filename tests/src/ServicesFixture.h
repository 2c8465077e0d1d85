#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/core/TempDir.h"
#include "GameBoot.h"
#include "engine/core/OsServices.h"
#include "engine/core/Paths.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {

// The system as the game's services see it, with a date and platform the test chooses.
class FakeOs : public OsServices {
public:
    DateTime date;
    std::string platform = "Linux";
    mutable int uuids = 0;

    DateTime get_datetime() const override { return date; }
    std::string get_name() const override { return platform; }
    std::string generate_uuid_v4() const override {
        ++uuids;
        return "00000000-0000-4000-8000-00000000000" + std::to_string(uuids % 10);
    }
    bool open_folder(const std::string& path) override {
        opened = path;
        return true;
    }
    std::string opened;

    void set_date(int year, int month, int day) {
        date.year = year;
        date.month = month;
        date.day = day;
    }
};

// A tree of its own, the game's project settings at their defaults, an empty user directory
// and the fake system; the global services under test are added as singletons.
class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        declare_project_settings();
        ProjectSettings::reset();
        ProjectSettings::set_debug_build(false);
        SceneRegistry::clear();
        Paths::set_user_dir_override(dir.path());
        OsServices::set(&os);
        os.set_date(2026, 6, 1);
        Random::global().seed(12345);
    }
    void TearDown() override {
        tree.reset();
        // A test that loads the translations leaves none to the next.
        TranslationServer::clear();
        OsServices::set(nullptr);
        Paths::set_user_dir_override("");
        ProjectSettings::reset();
        SceneRegistry::clear();
    }

    template <typename T>
    T* add(std::unique_ptr<T> node) {
        return tree->add_singleton_as<T>(std::move(node));
    }
    template <typename T>
    T* add_scene(const std::string& scene) {
        return dynamic_cast<T*>(tree->add_singleton(SceneRegistry::instance(scene)));
    }
    // Runs frames of `step` seconds until `seconds` have passed.
    void run(double seconds, double step = 1.0 / 60.0) {
        for (double t = 0.0; t < seconds - 1e-9; t += step) tree->step(step);
    }

    TempDir dir;
    FakeOs os;
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
};

}  // namespace qm::test
