/*
 * Extends the catalogue row with a count and the price of that many pieces.
 */
#include "UI/ShopTotalRow.h"

#include "UI/ShopController.h"
#include "Utils/GameUtils.h"
#include "engine/gui/LabelControl.h"

namespace qm {

namespace {
constexpr double kCountWidth = 48.0;
}  // namespace

ShopTotalRow::ShopTotalRow(std::string id) : ShopRow(std::move(id), "ShopTotalRow") {
    count_label()->show();
    // The name moves right of the count.
    LabelControl* name = get_name_label();
    // Shifts the name by the count's width in ShopRow.cpp, from 44 to 92, and narrows it from 380
    // to 332 so it still ends at the price.
    name->set_position(name->get_position() + Vector2{kCountWidth, 0.0});
    name->set_size(name->get_size() - Vector2{kCountWidth, 0.0});
}

void ShopTotalRow::_ready() {
    ShopRow::_ready();
    // The base has just written the price of one piece, so a count set earlier is applied again.
    set_count(count_);
}

void ShopTotalRow::set_count(int count) {
    count_ = count;
    count_label()->set_text(std::to_string(count) + "x");
    set_price_text(GameUtils::format_total(ShopController::price_of(item_id) * count));
}

}  // namespace qm
