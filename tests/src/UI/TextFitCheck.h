#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneTree.h"
#include "engine/gui/TextFitAudit.h"
#include "engine/render/ViewportStretch.h"

namespace qm::test {

// Every text the screen shows now fits its label, its box and the screen, and each of its
// characters has a glyph; `where` names the screen and language in a failure.
inline void expect_texts_fit(SceneTree& tree, const std::string& where) {
    const Rect2 screen({}, ViewportStretch::main().get_visible_size());
    const auto problems = TextFitAudit::check(*tree.get_root(), screen);
    EXPECT_TRUE(problems.empty()) << where << ":\n" << TextFitAudit::describe(problems);
}

}  // namespace qm::test
