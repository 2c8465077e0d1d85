/*
 * Makes the labels of the codex in one place so that they share their ink, and returns them
 * without a parent for the caller to adjust and add.
 */
#include "UI/CodexText.h"

#include "Utils/GameUtils.h"
#include "engine/gui/LabelControl.h"

namespace qm {

std::unique_ptr<LabelControl> CodexText::label(std::string name, std::string text, int size) {
    auto made = std::make_unique<LabelControl>(std::move(name));
    made->set_text(std::move(text));
    made->set_font_size(size);
    made->set_font_color(GameUtils::COLOR_AMPHORA);
    return made;
}

std::unique_ptr<LabelControl> CodexText::title(std::string name, std::string text) {
    auto made = label(std::move(name), std::move(text), kTitleSize);
    made->set_align(HorizontalAlignment::Center);
    return made;
}

}  // namespace qm
