/*
 * Shows one house style with its picture, floor plan and notices about owning, ordering and
 * affording it. The constructor builds the nodes once, and later calls only fill, show or hide
 * them. refresh has to run before on_focus_changed, because it sets the notice texts and the
 * current house id that the owned test compares with. After a house is focused, the cart's
 * items_updated signal drives check_order_notices, and house_id_ links the two: while it is empty,
 * cart changes are ignored.
 */
#include "UI/ShopHousePreview.h"

#include <cmath>

#include "Data/ItemsDb.h"
#include "Level/PlayerHouse.h"
#include "UI/ShopController.h"
#include "UI/TradeArt.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/Singleton.h"
#include "engine/core/Tween.h"
#include "engine/core/ValueText.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {
constexpr double kWidth = 296.0;
constexpr double kPictureScale = 2.0;
constexpr double kPlanTop = 300.0;
// Half of the width left over by a row of cells, which centres the plan.
constexpr double kPlanLeft = (kWidth - ShopHousePreview::kPlanColumns * ShopHousePreview::kPlanCellSize) / 2.0;
}  // namespace

ShopHousePreview::ShopHousePreview(ShopController* cart) : Control("ShopHousePreview"), controller(cart) {
    set_mouse_filter(MouseFilter::Ignore);
    auto label = [this](const char* node, double y, double height, int size, const Color& color) {
        auto* l = add_child(std::make_unique<LabelControl>(node));
        // The description and the notices are set as text already passed through tr, so the label
        // must not look it up again.
        l->set_translate(false);
        l->set_font_size(size);
        l->set_font_color(color);
        l->set_align(HorizontalAlignment::Center);
        l->set_autowrap(true);
        l->set_position({0.0, y});
        l->set_size({kWidth, height});
        l->set_mouse_filter(MouseFilter::Ignore);
        return l;
    };
    name_ = label("Name", 0.0, 30.0, 22, trade_art::kInk);
    picture_ = add_child(std::make_unique<TextureRect>("Picture"));
    picture_->set_ignore_texture_size(true);
    picture_->set_position({(kWidth - kPictureWidth * kPictureScale) / 2.0, 34.0});
    picture_->set_size({kPictureWidth * kPictureScale, kPictureHeight * kPictureScale});
    picture_->set_mouse_filter(MouseFilter::Ignore);
    description_ = label("Description", 132.0, 100.0, 15, trade_art::kInk);
    // The owned, ordered and cancelled notices share one spot, so they must not show together;
    // check_order_notices swaps the last two. The line for too few coins sits below, at 266, and
    // can be shown beside them.
    owned_ = label("Owned", 240.0, 24.0, 16, trade_art::kLeaf);
    ordered_ = label("Ordered", 240.0, 24.0, 16, trade_art::kLeaf);
    cancelled_ = label("Cancelled", 240.0, 24.0, 16, trade_art::kRed);
    not_enough_ = label("NotEnough", 266.0, 24.0, 16, trade_art::kRed);
    for (int i = 0; i < kPlanCells; ++i) {
        auto* cell = add_child(std::make_unique<TextureRect>("PlanCell" + std::to_string(i)));
        cell->set_texture(trade_art::icon(trade_art::kPlanCellFrame));
        cell->set_ignore_texture_size(true);
        // Cells are numbered row by row: the remainder gives the column and the quotient the row.
        // plan_of uses the same numbering, so both must change together.
        cell->set_position({kPlanLeft + (i % kPlanColumns) * kPlanCellSize, kPlanTop + (i / kPlanColumns) * kPlanCellSize});
        cell->set_size({kPlanCellSize, kPlanCellSize});
        cell->set_mouse_filter(MouseFilter::Ignore);
        plan_[i] = cell;
    }
    set_size({kWidth, kPlanTop + kPlanColumns * kPlanCellSize});
    hide();
}

void ShopHousePreview::_ready() {
    Control::_ready();
    for (LabelControl* notice : {owned_, ordered_, cancelled_, not_enough_}) notice->hide();
    // Passing true marks a real cart change, which is what allows the typing effect and the
    // cancelled notice.
    if (controller) controller->items_updated.connect(this, [this] { check_order_notices(true); });
}

void ShopHousePreview::refresh() {
    const PlayerHouse* house =
        get_tree() ? dynamic_cast<const PlayerHouse*>(get_tree()->get_first_node_in_group(PlayerHouse::kGroup)) : nullptr;
    current_house_id_ = house ? house->get_house_id() : std::string();
    // The texts are looked up on each refresh, so a language switched in the meantime shows from
    // the next one.
    owned_->set_text(tr(kOwnedKey));
    ordered_->set_text(tr(kOrderedKey));
    cancelled_->set_text(tr(kCancelledKey));
    not_enough_->set_text(tr(kNotEnoughKey));
}

TextureRegion ShopHousePreview::picture_of(const std::string& house_id) {
    const auto sheet = TextureCache::instance().get(kPicturesSheet);
    for (size_t i = 0; i < kPictureIds.size(); ++i) {
        if (house_id == kPictureIds[i] && sheet) {
            // The position in kPictureIds is also the position on the sheet: the third id starts
            // at twice kPictureWidth. Reordering the ids without the sheet would show the wrong
            // pictures.
            return TextureRegion(sheet, {i * kPictureWidth, 0.0, kPictureWidth, kPictureHeight});
        }
    }
    return {};
}

std::array<bool, ShopHousePreview::kPlanCells> ShopHousePreview::plan_of(const Value& house) {
    std::array<bool, kPlanCells> shown{};
    const std::optional<Vector2> size = ValueText::parse_vector2(record::get_string(house, "size", ""));
    // Without a readable size no cell is shown, whereas an unreadable list of empty cells just
    // leaves the full rectangle.
    if (!size) return shown;
    std::vector<Vector2> empty;
    if (const std::optional<Value> open = ValueText::parse(record::get_string(house, "empty", "[]")); open && open->is_array()) {
        for (const Value& cell : *open) {
            if (cell.is_string()) {
                if (std::optional<Vector2> v = ValueText::parse_vector2(cell.get<std::string>())) empty.push_back(*v);
            }
        }
    }
    for (int i = 0; i < kPlanCells; ++i) {
        const int x = i % kPlanColumns;
        const int y = i / kPlanColumns;
        bool open_cell = false;
        for (const Vector2& e : empty) open_cell = open_cell || (std::lround(e.x) == x && std::lround(e.y) == y);
        // A cell shows when it lies inside the size and is not listed as empty. For size (3, 2)
        // with (1, 0) empty, the top row shows columns 0 and 2, and the second row columns 0 to 2.
        shown[i] = x < size->x && y < size->y && !open_cell;
    }
    return shown;
}

void ShopHousePreview::on_focus_changed(const std::string& item_id) {
    ItemsDb* db = singleton<ItemsDb>();
    const Value* house = db && !item_id.empty() ? db->get_house(item_id) : nullptr;
    if (!house) {
        // Clearing the id keeps later cart changes from touching the notices of a hidden preview.
        house_id_.clear();
        hide();
        return;
    }
    house_id_ = item_id;
    name_->set_text(GameUtils::display_name(record::get_string(*house, "name", "")));
    description_->set_text(tr(record::get_string(*house, "description", "")));
    picture_->set_texture(picture_of(item_id));
    const bool owned = item_id == current_house_id_;
    const bool in_cart = controller && controller->count_of(item_id) > 0;
    owned_->set_visible(owned);
    cancelled_->hide();
    not_enough_->set_visible(!owned && !in_cart && controller && !controller->can_buy(ShopController::price_of(item_id)));
    const std::array<bool, kPlanCells> plan = plan_of(*house);
    for (int i = 0; i < kPlanCells; ++i) plan_[i]->set_visible(plan[i]);
    // Passing false settles the notices without typing. An ordered notice left from the previously
    // focused house is then just hidden, not taken for a cancelled order.
    check_order_notices(false);
    show();
}

void ShopHousePreview::check_order_notices(bool after_cart_change) {
    if (house_id_.empty()) return;
    const bool in_cart = controller && controller->count_of(house_id_) > 0;
    if (in_cart) {
        // Read before show(), so that the text types in only when the notice newly appears and not
        // again on each further cart change.
        const bool was_hidden = !ordered_->is_visible();
        ordered_->show();
        cancelled_->hide();
        if (was_hidden && after_cart_change) type_in(ordered_);
        return;
    }
    // The visible ordered notice serves as memory of the state before the change: still showing
    // while the house has left the cart means the order was just taken back. This test must
    // therefore come before the hide below.
    if (ordered_->is_visible() && after_cart_change) {
        cancelled_->show();
        type_in(cancelled_);
    }
    ordered_->hide();
    // After a cart change the cancelled notice stays, so changing other items does not wipe it;
    // moving the focus does.
    if (!after_cart_change) cancelled_->hide();
}

void ShopHousePreview::type_in(LabelControl* label) {
    // One tween serves all notices, so a running one is stopped before it can go on changing its
    // label alongside the new one.
    if (typing_) typing_->kill();
    label->set_visible_characters(0);
    const int total = label->get_total_character_count();
    typing_ = Tween::create(this);
    typing_->tween_method<double>([label](const double& n) { label->set_visible_characters(static_cast<int>(n)); }, 0.0,
                                  static_cast<double>(total), kTypeSeconds);
    // Lifts the character limit at the end, so a longer text set later is not cut at the old
    // count.
    typing_->tween_callback([label] { label->set_visible_characters(-1); });
}

}  // namespace qm
