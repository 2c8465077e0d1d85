/*
 * Lays out one sold item as a row of picture, name, count and price, and animates it when it
 * enters the tree. The constructor fixes the columns and stores the id and count; _ready() does
 * the rest, starting the fade and sound, looking the item up in ItemsDb and counting the price up.
 * The row's height is settled only once the name is known, because a wrapped name can make it
 * taller.
 */
#include "UI/DayProgressRecapShippingItem.h"

#include "Data/ItemsDb.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/SheetLayout.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamCache.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TranslationServer.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {
// The count ("x999") and the price ("99,999") are short in every language; the name takes the rest.
constexpr double kNameWidth = 300.0;
constexpr double kCountWidth = 50.0;
constexpr double kPriceWidth = 80.0;
constexpr double kGap = 10.0;
}  // namespace

DayProgressRecapShippingItem::DayProgressRecapShippingItem(std::string id, int count)
    : Control("DayProgressRecapShippingItem"), item_id(std::move(id)), item_count(count) {
    // The width is 32 + 300 + 50 + 80 + 3 * 10 = 492, which fits the 500 that the sale page gives
    // its list at the recap's width of 560. Widening a column uses up that slack of 8.
    set_custom_minimum_size({kIconSize + kNameWidth + kCountWidth + kPriceWidth + 3.0 * kGap, kHeight});
    set_mouse_filter(MouseFilter::Ignore);
    icon_ = add_child(std::make_unique<TextureRect>("Icon"));
    icon_->set_ignore_texture_size(true);
    icon_->set_stretch(TextureRect::Stretch::KeepAspectCentered);
    icon_->set_position({0.0, (kHeight - kIconSize) / 2.0});
    icon_->set_size({kIconSize, kIconSize});
    double x = kIconSize + kGap;
    // Each call places a label at x and then moves x past it, so the order of the calls is the
    // order of the columns: Name at 42, Count at 352, Price at 412.
    auto label = [&](const char* name, double width, HorizontalAlignment align) {
        auto* l = add_child(std::make_unique<LabelControl>(name));
        l->set_translate(false);
        l->set_font_size(kFontSize);
        l->set_align(align);
        l->set_valign(VerticalAlignment::Center);
        l->set_position({x, 0.0});
        l->set_size({width, kHeight});
        x += width + kGap;
        return l;
    };
    name_ = label("Name", kNameWidth, HorizontalAlignment::Left);
    // A name too long for its column in some language wraps onto a second line; the row grows.
    name_->set_autowrap(true);
    count_label_ = label("Count", kCountWidth, HorizontalAlignment::Right);
    price_label_ = label("Price", kPriceWidth, HorizontalAlignment::Right);
    sound_ = add_child(std::make_unique<AudioStreamPlayer>("RowSound"));
    sound_->set_bus("SFX");
}

TextureRegion DayProgressRecapShippingItem::item_picture(const Value& info) {
    const int frame = static_cast<int>(record::get_int(info, "frame", 0, 0, SheetLayout::ITEMS.frames() - 1));
    const double size = SheetLayout::FRAME_SIZE;
    // The remainder picks the column and the integer division the row: on a sheet of 10 columns,
    // frame 23 is column 3 of row 2.
    return TextureRegion(TextureCache::instance().get(kIcons),
                         Rect2((frame % SheetLayout::ITEMS.columns) * size, (frame / SheetLayout::ITEMS.columns) * size, size, size));
}

void DayProgressRecapShippingItem::set_price(int value) {
    price = value;
    price_label_->set_text(GameUtils::format_total(value));
}

void DayProgressRecapShippingItem::fit_height() {
    // Never less than kHeight. A name that needs 52 gives labels 52 high and puts the icon at (52
    // - 32) / 2 = 10.
    const double height = std::max(kHeight, name_->get_minimum_size().y);
    for (LabelControl* l : {name_, count_label_, price_label_}) l->set_size({l->get_size().x, height});
    icon_->set_position({0.0, (height - kIconSize) / 2.0});
    set_custom_minimum_size({get_custom_minimum_size().x, height});
}

void DayProgressRecapShippingItem::_ready() {
    set_modulate(get_modulate().with_alpha(0.0));
    tween_ = Tween::create(this);
    tween_->tween_property(CanvasProperties::modulate_alpha(this), 1.0, kFadeSeconds);
    if (!sound_->get_stream()) sound_->set_stream(AudioStreamCache::load(kSound));
    sound_->set_pitch_scale(Random::global().randf_range(kPitchLow, kPitchHigh));
    if (sound_->get_stream()) sound_->play();
    // Set before the lookup, so a row whose id is not in the database still shows its count, with
    // no picture, name or price.
    count_label_->set_text("x" + std::to_string(item_count));
    ItemsDb* db = singleton<ItemsDb>();
    const Value* info = db ? db->by_id(item_id) : nullptr;
    if (!info || !info->is_object()) return;
    icon_->set_texture(item_picture(*info));
    name_->set_text(GameUtils::display_name(record::get_string(*info, "name", "")));
    // The name has to be set first, as fit_height() measures it.
    fit_height();
    const double sell = record::get_real(*info, "sell", 0.0, 0.0, 1e9);
    set_price(0);
    // parallel() runs the count beside the fade instead of after it. The goal is the price of the
    // whole lot: 3 items that sell at 35 count up to 105.
    tween_->parallel()
        .tween_method([this](double v) { set_price(static_cast<int>(std::round(v))); }, 0.0, sell * item_count, kCountSeconds)
        .set_trans(TransitionType::Quad)
        .set_ease(EaseType::InOut);
}

}  // namespace qm
