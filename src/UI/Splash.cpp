/*
 * Shows an emblem over a plain background, waits on a timer, fades the screen out and then
 * announces the end and removes itself. `GameUtils::splash_active` is raised when the node is
 * ready and lowered only after the fade, so code that reads it sees the splash as running during
 * the fade too.
 */
#include "UI/Splash.h"

#include "UI/ScreenCover.h"
#include "UI/ScreenPlacement.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {
// The deep plum of the game's outlines, so the emblem's cream and gold stand out.
constexpr Color kBackground{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
}  // namespace

void Splash::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Splash>(); });
}

Splash::Splash() : Control("Splash") {
    set_anchors_and_offsets_preset(Preset::FullRect);
    auto background = std::make_unique<ColorRect>("Background");
    background->set_color(kBackground);
    background->set_anchors_and_offsets_preset(Preset::FullRect);
    // Goes in before the emblem, which is therefore drawn over it.
    add_child(std::move(background));
    auto emblem = std::make_unique<TextureRect>("Emblem");
    const TextureRegion picture(TextureCache::instance().get(kEmblemImage));
    emblem->set_texture(picture);
    // Lets the emblem take the enlarged size given below instead of its texture's own; a 100 by 50
    // picture would be placed at 400 by 200.
    emblem->set_ignore_texture_size(true);
    ScreenPlacement::place(*emblem, picture.size() * kEmblemScale);
    add_child(std::move(emblem));
    timer_ = add_child(std::make_unique<Timer>("Timer", kShowSeconds, true));
    timer_->set_autostart(true);
    timer_->timeout.connect(this, [this] { _on_Timer_timeout(); });
}

void Splash::_ready() {
    if (GameUtils* utils = singleton<GameUtils>()) utils->splash_active = true;
}

void Splash::_on_Timer_timeout() {
    ScreenCover::fade_out(this, [this] {
        if (GameUtils* utils = singleton<GameUtils>()) utils->splash_active = false;
        // The flag is already down when listeners run, and this node still exists because its
        // removal is queued afterwards.
        ends.emit();
        queue_free();
    });
}

}  // namespace qm
