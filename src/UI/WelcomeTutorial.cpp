/*
 * Builds the welcome page in two stages. The constructor creates the paragraph labels and key
 * rows, still without text in the paragraphs; _ready then fills in the translations, decides
 * whether the keys show and applies the layout. The codex_layout flag must therefore be set
 * between the two.
 */
#include "UI/WelcomeTutorial.h"

#include "UI/InputControlUniversal.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
// The first day's keys, in the order the paragraphs name them.
constexpr std::pair<const char*, const char*> kKeyRows[] = {
    {"CONTROLS_MOVE_UP", "ui_up"},     {"CONTROLS_RUN", "ui_shift"},         {"CONTROLS_INTERACT", "ui_interact"},
    {"CONTROLS_TOOLS", "ui_select_tool"}, {"CONTROLS_INVENTORY", "ui_inventory"}, {"CONTROLS_PAUSE", "ui_pause"},
};
}  // namespace

WelcomeTutorial::WelcomeTutorial(std::string name) : VBoxContainer(std::move(name)) {
    set_separation(kSeparation);
    set_h_size_flags(SIZE_EXPAND_FILL);
    for (size_t i = 0; i < kTextKeys.size(); ++i) {
        // Labels are numbered by position, not by key: RichTextLabel3 shows WELCOME_4. The raw
        // pointers kept in texts_ do not own the labels, which belong to the tree.
        auto* label = add_child(std::make_unique<RichTextLabel>("RichTextLabel" + std::to_string(i + 1)));
        label->set_autowrap(true);
        // The text set in _ready is already translated, so the label must not look it up again.
        label->set_translate(false);
        label->set_font_size(kFontSize);
        label->set_h_size_flags(SIZE_EXPAND_FILL);
        texts_[i] = label;
    }
    keys_ = add_child(std::make_unique<MarginContainer>("MarginContainer3"));
    auto* rows = keys_->add_child(std::make_unique<VBoxContainer>("Rows"));
    // The table holds the label key first, while the row's constructor takes the action first.
    for (const auto& [label, action] : kKeyRows) rows->add_child(std::make_unique<InputControlUniversal>("Row", action, label));
}

void WelcomeTutorial::_ready() {
    // The paragraphs carry their markup; they take the language in use as the page opens.
    for (size_t i = 0; i < kTextKeys.size(); ++i) texts_[i]->set_text(TranslationServer::translate(kTextKeys[i]));
    const GameUtils* utils = singleton<GameUtils>();
    // Without a GameUtils singleton the device counts as not mobile, so the keys are shown.
    keys_->set_visible(!(utils && utils->is_mobile));
    set_alignment(codex_layout ? Alignment::Begin : Alignment::Center);
    // Overrides the size given in the constructor, 20 becoming 18; the plain layout keeps the
    // labels as they were built.
    if (codex_layout) {
        for (RichTextLabel* label : texts_) {
            label->set_font_size(kCodexFontSize);
            label->set_font_color(GameUtils::COLOR_AMPHORA);
        }
    }
}

}  // namespace qm
