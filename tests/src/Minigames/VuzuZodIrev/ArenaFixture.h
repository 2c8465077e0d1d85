#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "../../ServicesFixture.h"
#include "Effects/DamageNumber.h"
#include "Effects/SandCrush.h"
#include "Minigames/VuzuZodIrev/Level.h"
#include "Minigames/VuzuZodIrev/Player.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevGlobals.h"
#include "Minigames/VuzuZodIrev/VuzuZodIrevScenes.h"
#include "UI/GameEventsBar.h"
#include "UI/ScreenFader.h"
#include "UI/Settings.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/SceneSwitcher.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {

// The arena minigame's services in a tree of their own: the arena's scenes, its globals, the
// cues, the fader, the notice bar, the settings and the trip home; draws come from a seeded
// generator, never from the clock.
class ArenaFixture : public ServicesFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        ServicesFixture::SetUp();
        vuzuzodirev::register_scenes();
        DamageNumber::register_scene();
        SandCrush::register_scene();
        VuzuZodIrevGlobals::reseed_from_clock = false;
        utils = add(std::make_unique<GameUtils>());
        settings = add(std::make_unique<Settings>());
        sfx = add(std::make_unique<SFXPlayerNode>());
        fader = add(std::make_unique<ScreenFader>());
        bar = add(std::make_unique<GameEventsBar>());
        switcher = add(std::make_unique<SceneSwitcher>());
        globals = add(std::make_unique<VuzuZodIrevGlobals>());
        game = tree->set_current_scene(std::make_unique<Node>("Game"));
    }
    void TearDown() override {
        VuzuZodIrevGlobals::reseed_from_clock = true;
        tree->set_paused(false);
        // Catalogues a test loaded leave with it: later tests read bare keys.
        TranslationServer::clear();
        ServicesFixture::TearDown();
    }

    // Frames as the game runs them: the physics step, then the tree's frame.
    void play(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) {
            PhysicsWorld::of(*tree).step(kFrame);
            tree->step(kFrame);
        }
    }

    // An arena of `wave` on `difficulty` from a given seed, in the tree.
    vuzuzodirev::Level* add_level(int wave = 1, int difficulty = 1, uint64_t seed = 745979879u,
                                  const Value& snapshot = Value()) {
        globals->current_wave = wave;
        globals->current_difficulty = difficulty;
        auto made = SceneRegistry::instance_as<vuzuzodirev::Level>(vuzuzodirev::Level::kSceneName);
        made->wave = wave;
        made->difficulty = difficulty;
        made->seed = seed;
        made->seed_given = true;
        made->player_snapshot = snapshot;
        return game->add_child(std::move(made));
    }

    GameUtils* utils = nullptr;
    Settings* settings = nullptr;
    SFXPlayerNode* sfx = nullptr;
    ScreenFader* fader = nullptr;
    GameEventsBar* bar = nullptr;
    SceneSwitcher* switcher = nullptr;
    VuzuZodIrevGlobals* globals = nullptr;
    Node* game = nullptr;
};

}  // namespace qm::test
