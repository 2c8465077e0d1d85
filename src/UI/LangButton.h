#pragma once
#include <string>

#include "engine/core/Signal.h"
#include "engine/gui/TextureButton.h"

namespace qm {

// A flag that switches the game to one language when pressed (unless locked) and stores it.
class LangButton : public TextureButton {
public:
    static constexpr const char* kFlagsImage = "assets/ui/flags.png";
    static constexpr int kFlagWidth = 24;
    static constexpr int kFlagHeight = 16;

    // The flag sheet's frame of a language; 0 for those without one of their own.
    static int flag_frame(const std::string& lang);

    explicit LangButton(std::string name = "LangButton");

    void _ready() override;

    std::string lang = "en";
    bool locked = false;

    void _on_pressed();

    // After it has switched and stored its language.
    Signal<> lang_pressed;
};

}  // namespace qm
