/*
 * Shows one text at a time on a ribbon that fades in, waits and fades out. show_description
 * settles the count, writes the label, places the ribbon, starts the fade and starts the timer
 * whose timeout fades it out. descriptor_text and count remember the current notice, so a repeat
 * can be told from a new one. While any of it is visible, _process places it again each frame.
 */
#include "UI/GameEventsBar.h"

#include "Actor/Player.h"
#include "UI/Inventory.h"
#include "engine/core/SceneTree.h"

#include "engine/core/CanvasProperties.h"
#include "engine/core/Node2D.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/render/NinePatch.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewportStretch.h"
#include "engine/text/Label.h"

namespace qm {

namespace {
// Warm white on the plum outline, readable over sea, sand and grass.
constexpr Color kTextColor{0.98, 0.96, 0.88};
constexpr Color kOutlineColor{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
}  // namespace

GameEventsBar::GameEventsBar() : CanvasLayer(kName) {
    set_layer(kLayer);
    set_process_mode(ProcessMode::Always);
    Node2D* row = add_child(std::make_unique<Node2D>("Row"));
    center_ = row->add_child(std::make_unique<Node2D>("Center"));
    // Starts transparent, so _process does no placing before the first notice.
    center_->set_modulate(Color(1, 1, 1, 0));
    ribbon_ = center_->add_child(std::make_unique<NinePatch>("Ribbon"));
    ribbon_->set_texture(TextureCache::instance().get(kRibbonTexture));
    ribbon_->set_margins({kRibbonMarginPixels, kRibbonMarginPixels, kRibbonMarginPixels, kRibbonMarginPixels});
    ribbon_->set_scale(Vector2(kRibbonScale, kRibbonScale));
    label_ = center_->add_child(std::make_unique<Label>("Label"));
    label_->set_translate(false);
    label_->set_font_size(kFontSize);
    label_->set_color(kTextColor);
    label_->set_outline(kOutlineSize, kOutlineColor);
    label_->set_position(Vector2(kPaddingX, kPaddingY));
    descriptor_timer_ = add_child(std::make_unique<Timer>("DescriptorTimer", kDescriptorSeconds, true));
    descriptor_timer_->timeout.connect(this, [this] {
        fade_center(0.0);
        // Forgetting the text makes the same notice start again at 1 after a timeout. The label
        // keeps its words, so they remain readable during the fade.
        descriptor_text.clear();
        count = 0;
    });
}

GameEventsBar::~GameEventsBar() = default;

void GameEventsBar::_process(double /*delta*/) {
    if (center_->get_modulate().a > 0.0) place();
}

void GameEventsBar::show_description(const std::string& text, int override_count) {
    // Three calls with "Wood" and the default -1 count 1, 2, 3 and end as "Wood x 3"; another text
    // starts at 1. An override of 5 shows " x 5", and a plain repeat then shows " x 6".
    count = text == descriptor_text ? count + 1 : 1;
    if (override_count == 0) {
        count = 1;
    } else if (override_count > 1) {
        count = override_count;
    }
    descriptor_text = text;
    label_->set_text(count > 1 ? text + kCountSeparator + std::to_string(count) : text);
    place();
    fade_center(1.0);
    descriptor_timer_->start();
}

void GameEventsBar::show_description_delayed(const std::string& text, int override_count, double duration) {
    if (duration <= 0.0) {
        show_description(text, override_count);
        return;
    }
    // A one-off wait of its own, so calls made meanwhile neither cut nor move it.
    Timer* wait = add_child(std::make_unique<Timer>("DelayedDescription", duration, true));
    // The text is captured by value, because the caller's string may be gone when the wait ends.
    wait->timeout.connect(this, [this, wait, text, override_count] {
        show_description(text, override_count);
        wait->queue_free();
    });
    wait->start();
}

void GameEventsBar::fade_center(double alpha) {
    // The running fade is stopped first, or two tweens would drive the same alpha in opposite
    // directions.
    if (fade_) fade_->kill();
    fade_ = Tween::create(this);
    fade_->tween_property(CanvasProperties::modulate_alpha(center_), alpha, kFadeSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
}

void GameEventsBar::place() {
    const Vector2 size = label_->get_size() + Vector2(kPaddingX, kPaddingY) * 2.0;
    ribbon_->set_size(size / kRibbonScale);
    const Vector2 screen = ViewportStretch::main().get_visible_size();
    Rect2 line((screen.x - size.x) / 2.0, screen.y - kBottomMargin - size.y, size.x, size.y);
    SceneTree* tree = get_tree();
    const auto* player = dynamic_cast<const Player*>(tree ? tree->get_first_node_in_group(Player::kGroup) : nullptr);
    const Inventory* backpack = player ? player->get_inventory() : nullptr;
    if (backpack && backpack->active) {
        const Rect2 cells = backpack->get_rows_screen_rect();
        const double above = cells.position.y - kAboveBackpack - size.y;
        if (line.intersects(cells) && above >= 0.0) line.position.y = above;
    }
    center_->set_position(line.position);
}

}  // namespace qm
