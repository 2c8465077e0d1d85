/*
 * Shows one language's flag, cut from a shared sheet, and on a press switches the locale, saves
 * the choice and then signals. The flag is chosen once in _ready, so lang has to be set before the
 * button enters the tree.
 */
#include "UI/LangButton.h"

#include "UI/Settings.h"
#include "UI/UiCues.h"
#include "Utils/Singleton.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TranslationServer.h"

namespace qm {

int LangButton::flag_frame(const std::string& lang) {
    static constexpr std::pair<const char*, int> kFrames[] = {{"en", 0}, {"zh", 1}, {"fr", 2}, {"de", 3},
                                                             {"ja", 4}, {"es", 5}, {"ru", 6}, {"pl", 7}};
    // Compares text, not pointers, as lang is a std::string. "de" gives 3, so _ready cuts the flag
    // at x = 3 * 24 = 72.
    for (const auto& [code, frame] : kFrames)
        if (lang == code) return frame;
    return 0;
}

LangButton::LangButton(std::string name) : TextureButton(std::move(name)) { set_focus_mode(FocusMode::All); }

void LangButton::_ready() {
    const Rect2 frame{{static_cast<double>(flag_frame(lang) * kFlagWidth), 0.0},
                      {static_cast<double>(kFlagWidth), static_cast<double>(kFlagHeight)}};
    set_normal_texture(TextureRegion(TextureCache::instance().get(kFlagsImage), frame));
    pressed.connect(this, [this] { _on_pressed(); });
    focus_entered.connect(this, [] { UiCues::play("focus"); });
}

void LangButton::_on_pressed() {
    // A locked button gives no sound and no signal either.
    if (locked) return;
    UiCues::play("click");
    TranslationServer::set_locale(lang);
    if (Settings* settings = singleton<Settings>()) {
        settings->settings_data["language"] = lang;
        settings->save_state();
    }
    lang_pressed.emit();
}

}  // namespace qm
