/*
 * Shows a row of icons and hides one more at each timer tick until the row is empty, then fills it
 * again. The constructor builds the icons and the timer, _ready draws the first state, and each
 * tick changes hp and redraws through show_hp, the one place that turns hp into visible icons and
 * a centred row.
 */
#include "Effects/TestScene.h"

#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/gui/HBoxContainer.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/TextureCache.h"

namespace qm {

TestScene::TestScene() : Control("TestScene") {
    set_anchors_and_offsets_preset(Preset::FullRect);
    row_ = add_child(std::make_unique<HBoxContainer>("Row"));
    // The region starts at x = 2 * 16 = 32 on the sheet; each icon then draws it at 16 * 3 = 48
    // pixels.
    const TextureRegion heart(TextureCache::instance().get(kIconSheet),
                              Rect2({kFullHeartFrame * kIconSize, 0.0}, {kIconSize, kIconSize}));
    for (int i = 0; i < kMaxHp; ++i) {
        auto* icon = row_->add_child(std::make_unique<TextureRect>("Icon"));
        icon->set_texture(heart);
        icon->set_ignore_texture_size(true);
        icon->set_stretch(TextureRect::Stretch::Scale);
        icon->set_custom_minimum_size({kIconSize * kIconScale, kIconSize * kIconScale});
    }
    row_->set_position({0.0, kRowTop});
    timer_ = add_child(std::make_unique<Timer>("Timer", kTickSeconds, false));
    timer_->set_autostart(true);
    timer_->timeout.connect(this, [this] { on_tick(); });
}

void TestScene::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<TestScene>(); });
}

void TestScene::_ready() {
    Control::_ready();
    show_hp();
}

void TestScene::on_tick() {
    hp -= 1;
    // Zero is shown for a whole tick before the refill, so a round is 4, 3, 2, 1, 0 and takes five
    // ticks.
    if (hp < 0) hp = kMaxHp;
    show_hp();
}

void TestScene::show_hp() {
    for (size_t i = 0; i < row_->get_child_count(); ++i) {
        if (auto* icon = dynamic_cast<Control*>(row_->get_child(i))) icon->set_visible(static_cast<int>(i) < hp);
    }
    // The row shrinks to what it shows and stays in the middle, at its height.
    const Vector2 least = row_->get_combined_minimum_size();
    // The size is measured after the visibility changes, so x centres the icons now shown; y is
    // carried over from the constructor.
    row_->set_size(least);
    row_->set_position({(get_size().x - least.x) / 2.0, row_->get_position().y});
}

}  // namespace qm
