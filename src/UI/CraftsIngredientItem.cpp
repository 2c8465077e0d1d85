/*
 * Shows one ingredient of a recipe as a framed slot with icon, amount and name, plus a name bubble
 * that fades in under the mouse. The item's id and amounts are plain fields; changing them shows
 * nothing until update() reads them and looks the item up in ItemsDb. An ingredient the player is
 * short of is drawn differently, and jiggle() shakes its slot. The node starts empty, since _ready
 * ends in reset().
 */
#include "UI/CraftsIngredientItem.h"

#include "Data/ItemsDb.h"
#include "UI/InventoryCell.h"
#include "UI/TradeArt.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/Singleton.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Tween.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/Panel.h"
#include "engine/gui/TextureRect.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
constexpr double kSlotLeft = (CraftsIngredientItem::kWidth - CraftsIngredientItem::kSlotSize) / 2.0;
constexpr double kIconInset = (CraftsIngredientItem::kSlotSize - CraftsIngredientItem::kIconSize) / 2.0;
// The name starts 4 pixels below the slot and takes the rest of the item's height.
constexpr double kNameTop = CraftsIngredientItem::kSlotSize + 4.0;
constexpr double kBubbleHeight = 30.0;
constexpr double kBubbleWidth = 180.0;
}  // namespace

CraftsIngredientItem::CraftsIngredientItem(std::string name) : Control(std::move(name)) {
    set_custom_minimum_size({kWidth, kHeight});
    set_size({kWidth, kHeight});
    slot_ = add_child(std::make_unique<Control>("Slot"));
    slot_->set_position({kSlotLeft, 0.0});
    slot_->set_size({kSlotSize, kSlotSize});
    slot_->set_pivot_offset({kSlotSize / 2.0, kSlotSize / 2.0});
    // The child controls ignore the mouse, so hovering over any of them still counts as hovering
    // over the item, whose mouse_entered and mouse_exited drive the bubble.
    slot_->set_mouse_filter(MouseFilter::Ignore);
    slot_picture_ = slot_->add_child(std::make_unique<TextureRect>("SlotPicture"));
    slot_picture_->set_texture(trade_art::frame(trade_art::kSlotFrame, trade_art::kSlotFrameSize));
    slot_picture_->set_ignore_texture_size(true);
    slot_picture_->set_size({kSlotSize, kSlotSize});
    slot_picture_->set_mouse_filter(MouseFilter::Ignore);
    icon_ = slot_->add_child(std::make_unique<TextureRect>("Icon"));
    icon_->set_ignore_texture_size(true);
    icon_->set_position({kIconInset, kIconInset});
    icon_->set_size({kIconSize, kIconSize});
    icon_->set_mouse_filter(MouseFilter::Ignore);
    quantity_label_ = slot_->add_child(std::make_unique<LabelControl>("Quantity"));
    // The label gets finished text, a number here and a display name in the others, so it must not
    // be looked up as a translation key.
    quantity_label_->set_translate(false);
    quantity_label_->set_font_size(kQuantityFontSize);
    quantity_label_->set_font_color(trade_art::kCream);
    quantity_label_->set_outline(2, trade_art::kOutline);
    quantity_label_->set_align(HorizontalAlignment::Right);
    quantity_label_->set_valign(VerticalAlignment::Bottom);
    quantity_label_->set_size({kSlotSize - 2.0, kSlotSize - 1.0});
    quantity_label_->set_mouse_filter(MouseFilter::Ignore);
    name_ = add_child(std::make_unique<LabelControl>("Name"));
    name_->set_translate(false);
    name_->set_font_size(kNameFontSize);
    name_->set_font_color(trade_art::kInk);
    name_->set_align(HorizontalAlignment::Center);
    name_->set_autowrap(true);
    name_->set_position({0.0, kNameTop});
    name_->set_size({kWidth, kHeight - kNameTop});
    name_->set_mouse_filter(MouseFilter::Ignore);
    bubble_ = add_child(std::make_unique<Panel>("Bubble"));
    bubble_->set_style("popup");
    // Centred on the item and wholly above it: the top is at -34 and the bottom at -4, which
    // leaves a gap of 4 pixels.
    bubble_->set_position({(kWidth - kBubbleWidth) / 2.0, -kBubbleHeight - 4.0});
    bubble_->set_size({kBubbleWidth, kBubbleHeight});
    bubble_->set_mouse_filter(MouseFilter::Ignore);
    // Above the neighbouring slots.
    bubble_->set_z_index(1);
    bubble_label_ = bubble_->add_child(std::make_unique<LabelControl>("Label"));
    bubble_label_->set_translate(false);
    bubble_label_->set_font_size(kNameFontSize);
    bubble_label_->set_font_color(trade_art::kInk);
    bubble_label_->set_align(HorizontalAlignment::Center);
    bubble_label_->set_valign(VerticalAlignment::Center);
    bubble_label_->set_size({kBubbleWidth, kBubbleHeight});
    bubble_->hide();
    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    Animation& jiggle = animation_->add_animation("jiggle", kJiggleSeconds);
    const int shake = jiggle.add_value_track<Vector2>(slot_, "position", [s = slot_](const Vector2& p) { s->set_position(p); });
    // Offsets from the slot's resting place: right, left, then half as far each way, and back to
    // 0. The six keys are spread evenly over kJiggleSeconds, at 0, 1/5, 2/5 and so on. The track
    // sets absolute positions built on kSlotLeft, so a slot laid out elsewhere would jump there
    // when shaken.
    const double steps[] = {0.0, kJiggleReach, -kJiggleReach, kJiggleReach / 2.0, -kJiggleReach / 2.0, 0.0};
    for (int i = 0; i < 6; ++i) jiggle.add_key(shake, kJiggleSeconds * i / 5.0, Vector2{kSlotLeft + steps[i], 0.0});
}

CraftsIngredientItem::~CraftsIngredientItem() {
    // A fade still running would otherwise keep working on the bubble, and its callback uses this
    // object.
    if (bubble_tween_) bubble_tween_->kill();
}

void CraftsIngredientItem::_ready() {
    mouse_entered.connect(this, [this] { ui_popup(); });
    mouse_exited.connect(this, [this] { ui_popdown(); });
    reset();
}

void CraftsIngredientItem::update() {
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* record = db && !item_id.empty() ? db->by_id(item_id) : nullptr;
    // No database, no id, an unknown id and an amount below 1 all end in the same blank slot. Only
    // the contents are cleared; the frame stays.
    if (!record || quantity < 1) {
        icon_->set_texture({});
        name_->set_text("");
        bubble_label_->set_text("");
        quantity_label_->set_text("");
        return;
    }
    const std::string name = GameUtils::display_name(record::get_string(*record, "name", ""));
    icon_->set_texture(InventoryCell::item_icon(static_cast<int>(record::get_int(*record, "frame", 1, 0, 1 << 16))));
    // Set on every filled update, for both outcomes, so an item that is no longer short gets its
    // full opacity back. The label's colour and outline below follow the same rule.
    icon_->set_modulate(Color{1.0, 1.0, 1.0, is_short() ? kShortAlpha : 1.0});
    name_->set_text(name);
    bubble_label_->set_text(name);
    quantity_label_->set_text(std::to_string(quantity));
    // A short one in red on a light rim, readable over the dark tray.
    quantity_label_->set_font_color(is_short() ? trade_art::kRed : trade_art::kCream);
    quantity_label_->set_outline(2, is_short() ? trade_art::kCream : trade_art::kOutline);
}

// Tells the caller whether the ingredient is short, and shakes it if so. A shake already under way
// is not restarted, so repeated calls do not hold the slot at the start of the movement, yet they
// still return true.
bool CraftsIngredientItem::jiggle() {
    if (!is_short()) return false;
    if (animation_->get_current_animation() != "jiggle") animation_->play("jiggle");
    return true;
}

void CraftsIngredientItem::reset() {
    item_id.clear();
    quantity = 0;
    posession = 0;
    update();
}

void CraftsIngredientItem::ui_popup() {
    if (item_id.empty()) return;
    fade_bubble(1.0);
}

// Has no check for an empty id, unlike ui_popup, so a bubble that was open when the item was reset
// can still fade out.
void CraftsIngredientItem::ui_popdown() { fade_bubble(0.0); }

void CraftsIngredientItem::fade_bubble(double to) {
    // Stopping the old fade also drops its pending hide. Without this, a mouse that leaves and
    // quickly returns would have its new bubble hidden by the earlier fade-out.
    if (bubble_tween_) bubble_tween_->kill();
    // A fade-in starts from transparent each time, while a fade-out starts from the current alpha:
    // leaving when the bubble is at 0.5 fades it from 0.5 to 0.
    if (to > 0.0) {
        bubble_->set_modulate(bubble_->get_modulate().with_alpha(0.0));
        bubble_->show();
    }
    bubble_tween_ = Tween::create(this);
    bubble_tween_->tween_property(CanvasProperties::modulate_alpha(bubble_), to, kBubbleSeconds);
    if (to <= 0.0) {
        // Queued after the alpha step, so the bubble is hidden only once it has fully faded.
        bubble_tween_->tween_callback([this] { bubble_->hide(); });
    }
}

}  // namespace qm
