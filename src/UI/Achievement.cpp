/*
 * Runs one toast from its pop-in to its removal. The constructor lays out the labels, sparks and
 * timer; _ready looks up the achievement, starts the pop-in tween, the sparks and the sound, and
 * starts the timer, whose timeout begins the fade. Both tweens report to on_animation_finished,
 * which frees the node only once it is fully transparent. achievement_id has to be set before the
 * node enters the tree, because _ready reads it just once.
 */
#include "UI/Achievement.h"

#include "Data/ItemsDb.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/LabelControl.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
// From the palette: orange sparks and a golden title ringed in the outline plum, on the sand panel.
constexpr Color kSparkColor{0xe8 / 255.0, 0x79 / 255.0, 0x4f / 255.0};
constexpr Color kTitleColor{0xf3 / 255.0, 0xcf / 255.0, 0x4e / 255.0};
constexpr Color kTitleOutline{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
constexpr int kTitleOutlineSize = 2;
}  // namespace

Achievement::Achievement() : Panel("Achievement") {
    // The minimum size keeps a parent container from squeezing the toast; the size itself gives
    // _ready a true centre for the pivot.
    set_custom_minimum_size({kWidth, kHeight});
    set_size({kWidth, kHeight});
    // Clicks go through the toast to whatever lies below it.
    set_mouse_filter(MouseFilter::Ignore);
    // Padding on both sides leaves 380 - 28 = 352 for the text.
    const double text_width = kWidth - 2.0 * kPadding;
    title_ = add_child(std::make_unique<LabelControl>("Title"));
    // _ready passes the text through tr() itself, so the label must not translate it a second
    // time; the same goes for the description.
    title_->set_translate(false);
    title_->set_font_size(kTitleFontSize);
    title_->set_font_color(kTitleColor);
    title_->set_outline(kTitleOutlineSize, kTitleOutline);
    title_->set_align(HorizontalAlignment::Center);
    title_->set_position({kPadding, kPadding - 2.0});
    title_->set_size({text_width, kTitleFontSize + 6.0});
    description_ = add_child(std::make_unique<LabelControl>("Description"));
    description_->set_translate(false);
    description_->set_font_size(kDescriptionFontSize);
    description_->set_align(HorizontalAlignment::Center);
    description_->set_valign(VerticalAlignment::Center);
    description_->set_autowrap(true);
    description_->set_position({kPadding, kPadding + kTitleFontSize + 8.0});
    // The description starts at 14 + 20 + 8 = 42 and is 2 * (15 + 6) = 42 high, so it ends at 84,
    // exactly one padding above the bottom edge at 98. A change to a font size or the line count
    // needs a matching kHeight.
    description_->set_size({text_width, kDescriptionLines * (kDescriptionFontSize + 6.0)});

    particles_ = add_child(std::make_unique<CPUParticles2D>("Particles"));
    particles_->set_position({kWidth / 2.0, kHeight / 2.0});
    particles_->set_one_shot(true);
    // Keeps the sparks still until _ready restarts them together with the pop-in.
    particles_->set_emitting(false);
    particles_->set_amount(kSparks);
    particles_->set_lifetime(kSparkSeconds);
    // Full explosiveness releases all the sparks at once, spread over the whole toast by the
    // rectangle below, instead of one after another.
    particles_->set_explosiveness(1.0);
    particles_->set_emission_shape(CPUParticles2D::EmissionShape::Rect);
    particles_->set_emission_rect_extents({kWidth / 2.0, kHeight / 2.0});
    particles_->set_spread(180.0);
    particles_->set_initial_velocity(90.0);
    particles_->set_initial_velocity_random(0.5);
    particles_->set_gravity({0.0, 120.0});
    particles_->set_scale_amount(kSparkSize);
    particles_->set_color(kSparkColor);

    show_timer_ = add_child(std::make_unique<Timer>("ShowTimer", kShowSeconds, true));
    show_timer_->timeout.connect(this, [this] {
        // Replaces the pop-in tween, which is over by then: it takes 0.3 s and the timer 3.5 s.
        tween_ = Tween::create(this);
        tween_->tween_property(CanvasProperties::modulate_alpha(this), 0.0, kPopSeconds)
            .set_trans(TransitionType::Quad)
            .set_ease(EaseType::Out);
        tween_->finished.connect(this, [this] { on_animation_finished(); });
    });
}

Achievement::~Achievement() = default;

void Achievement::_ready() {
    Panel::_ready();
    set_scale({kStartScale, kStartScale});
    // Half the size, so the toast grows from its centre and not from its top left corner.
    set_pivot_offset(get_size() / 2.0);
    set_modulate(get_modulate().with_alpha(0.0));

    ItemsDb* db = singleton<ItemsDb>();
    // An unknown id, a missing database and a record that is no object all end in the same "not
    // available" text.
    const Value* record = db ? db->get_achievement(achievement_id) : nullptr;
    if (record && record->is_object()) {
        title_->set_text(tr(record->value("name", "")));
        description_->set_text(tr(record->value("description", "")));
    } else {
        title_->set_text(tr(kNotAvailableKey));
        description_->set_text(tr(kNotAvailableKey));
    }

    tween_ = Tween::create(this);
    // Scale and opacity have to run side by side; in sequence the toast would grow while still
    // invisible.
    tween_->set_parallel(true);
    // Back easing overshoots full size a little before it settles at 1.
    tween_->tween_property(scale_property(), Vector2(1.0, 1.0), kPopSeconds)
        .set_trans(TransitionType::Back)
        .set_ease(EaseType::Out);
    tween_->tween_property(CanvasProperties::modulate_alpha(this), 1.0, kPopSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::Out);
    tween_->finished.connect(this, [this] { on_animation_finished(); });
    particles_->restart();
    particles_->set_emitting(true);
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->win();
    // Counts from the start of the pop-in, so the fade begins at about 3.5 s and the toast is gone
    // at about 3.8 s.
    show_timer_->start();
}

void Achievement::on_animation_finished() {
    // Alpha tells the two endings apart: it is 1 after the pop-in, which leaves the toast alone,
    // and 0 after the fade.
    if (get_modulate().a <= 0.0) queue_free();
}

}  // namespace qm
