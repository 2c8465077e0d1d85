#pragma once
#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputRouter.h"

// A clean input state for each test, and one frame of event delivery as the input server
// runs it.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { clean(); }
    void TearDown() override { clean(); }

    static void clean() {
        qm::Input::get().reset();
        qm::InputMap::get().clear();
        qm::InputRouter::reset();
    }

    void frame() {
        qm::Input::get().begin_frame();
        qm::Input::get().flush_events(&tree);
    }

    qm::SceneTree tree;
};
