/*
 * Steps through a fixed list of language codes with two arrows around a name label. Both arrows go
 * through step_from and set_value, which switches the locale, saves the code and refreshes the
 * label. The stored code is read in _ready and again whenever the settings report that they have
 * loaded, and that path only updates what is shown.
 */
#include "UI/LangSelect.h"

#include <algorithm>
#include <cctype>

#include "UI/Settings.h"
#include "UI/UiCues.h"
#include "UI/UiSelect.h"
#include "Utils/Singleton.h"
#include "engine/gui/Button.h"
#include "engine/gui/LabelControl.h"
#include "engine/text/TranslationServer.h"

namespace qm {

std::string LangSelect::name_key(const std::string& code) {
    std::string key = "LANG_";
    // std::toupper is undefined for negative values, which a plain char may hold, hence the cast
    // to unsigned char first.
    for (char c : code) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

std::string LangSelect::step_from(const std::string& code, int direction) {
    const int count = static_cast<int>(kOptions.size());
    const auto it = std::find(kOptions.begin(), kOptions.end(), code);
    if (it == kOptions.end()) return direction < 0 ? kOptions.back() : kOptions.front();
    // Adding count keeps the sum from going negative, where % would give a negative index: left of
    // "en" is (0 - 1 + 11) % 11 = 10, "bg".
    const int index = (static_cast<int>(it - kOptions.begin()) + direction + count) % count;
    return kOptions[static_cast<size_t>(index)];
}

LangSelect::LangSelect(std::string name) : HBoxContainer(std::move(name)) {
    left_ = add_child(UiSelect::make_arrow("Left", true));
    auto label = std::make_unique<LabelControl>("Name");
    label->set_custom_minimum_size({kNameWidth, 0.0});
    label->set_align(HorizontalAlignment::Center);
    label->set_valign(VerticalAlignment::Center);
    label->set_font_size(kFontSize);
    label->set_h_size_flags(SIZE_EXPAND_FILL);
    name_ = add_child(std::move(label));
    right_ = add_child(UiSelect::make_arrow("Right", false));
    left_->pressed.connect(this, [this] { _on_Left_pressed(); });
    right_->pressed.connect(this, [this] { _on_Right_pressed(); });
}

void LangSelect::_ready() {
    record_stored();
    if (Settings* settings = singleton<Settings>()) settings->loaded.connect(this, [this] { record_stored(); });
}

void LangSelect::record_stored() {
    const Settings* settings = singleton<Settings>();
    std::string stored;
    if (settings && settings->settings_data.contains("language") && settings->settings_data["language"].is_string())
        stored = settings->settings_data["language"].get<std::string>();
    // A missing or non-string entry also ends up here as empty. A stored code outside kOptions is
    // kept as it is, and the next arrow press moves it into the list.
    value_ = stored.empty() ? TranslationServer::kFallbackLocale : stored;
    show_value();
}

void LangSelect::show_value() { name_->set_text(name_key(value_)); }

void LangSelect::set_value(const std::string& code) {
    if (std::find(kOptions.begin(), kOptions.end(), code) == kOptions.end()) return;
    // Nothing is switched or written to the settings when the code is already the current one.
    if (code == value_) return;
    value_ = code;
    TranslationServer::set_locale(code);
    if (Settings* settings = singleton<Settings>()) {
        settings->settings_data["language"] = code;
        settings->save_state();
    }
    show_value();
}

void LangSelect::_on_Left_pressed() {
    set_value(step_from(value_, -1));
    UiCues::play("switch");
}

void LangSelect::_on_Right_pressed() {
    set_value(step_from(value_, 1));
    UiCues::play("switch");
}

}  // namespace qm
