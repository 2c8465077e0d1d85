/*
 * Runs a crafting menu: a list of recipe rows on the left, the focused recipe's product,
 * description and ingredient slots on the right. Showing the popup rebuilds the rows from the
 * skill levels, and a short timer then focuses the first one. Row signals drive the right column,
 * and the slots filled there are also what a craft checks and takes, so they have to match the
 * focused row when it is accepted. A craft sets crafting_, disables the rows, removes the
 * ingredients and then runs through three timers, one starting the next, until finish_craft()
 * gives the rows back.
 */
#include "UI/CraftsMenu.h"

#include <algorithm>

#include "Actor/Player.h"
#include "Data/ItemsDb.h"
#include "GameWorldState.h"
#include "Level/Storyline.h"
#include "UI/CraftsIngredientItem.h"
#include "UI/CraftsMenuItem.h"
#include "UI/Inventory.h"
#include "UI/InventoryCell.h"
#include "UI/PickMenuScrollContainer.h"
#include "UI/PopupControl.h"
#include "UI/StackedList.h"
#include "UI/TradeArt.h"
#include "UI/UiSelect.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/Timer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/TextureRect.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {

constexpr double kPadding = 24.0;
constexpr double kListWidth = 440.0;
constexpr double kColumnLeft = kPadding + kListWidth + 32.0;
constexpr double kColumnWidth = CraftsMenu::kWidth - kColumnLeft - kPadding;
constexpr double kSelectHeight = 40.0;
constexpr double kListTop = kPadding + kSelectHeight + 12.0;
constexpr double kProductSize = 64.0;
constexpr double kBadgeSize = 24.0;
constexpr double kDescriptionTop = kPadding + kProductSize + 12.0;
constexpr double kDescriptionHeight = 150.0;
constexpr double kSlotsTop = kDescriptionTop + kDescriptionHeight + 40.0;
// Three gaps between four slots. The column is 960 - 496 - 24 = 440 wide, so a gap is (440 - 4 x
// 104) / 3 = 8 and the last slot ends at 496 + 3 x 112 + 104 = 936, exactly kPadding short of the
// menu's edge. The divisor has to follow kIngredientSlots if that changes.
constexpr double kSlotGap = (kColumnWidth - CraftsMenu::kIngredientSlots * CraftsIngredientItem::kWidth) / 3.0;
constexpr double kHintHeight = 40.0;

// Null without a database, when the crafts are no object or when the id is not among them, so the
// result needs a test before use. contains() comes first to keep the lookup off missing keys.
const Value* recipe(const std::string& recipe_id) {
    const ItemsDb* db = singleton<ItemsDb>();
    if (!db) return nullptr;
    const Value& crafts = db->crafts_dict();
    return crafts.is_object() && crafts.contains(recipe_id) ? &crafts[recipe_id] : nullptr;
}

int whole(const Value& record, const char* key, int fallback, int low, int high) {
    return static_cast<int>(record::get_int(record, key, fallback, low, high));
}

LabelControl* add_label(Control& parent, const char* name, int size, const Color& color) {
    auto* label = parent.add_child(std::make_unique<LabelControl>(name));
    label->set_translate(false);
    label->set_font_size(size);
    label->set_font_color(color);
    label->set_mouse_filter(MouseFilter::Ignore);
    return label;
}

}  // namespace

// Children are handed to the tree through add_child(); the members only point at them. Signals are
// connected in _ready(), so nothing reacts while the menu is being put together.
CraftsMenu::CraftsMenu(PopupControl* popup) : Panel("CraftsMenu"), popup_(popup) {
    set_custom_minimum_size({kWidth, kHeight});
    set_size({kWidth, kHeight});
    select_ = add_child(std::make_unique<UiSelect>("CategorySelect"));
    select_->options.assign(kCategories.begin(), kCategories.end());
    select_->set_position({kPadding, kPadding});
    select_->set_size({kListWidth, kSelectHeight});
    scroll_ = add_child(std::make_unique<PickMenuScrollContainer>("Scroll"));
    scroll_->set_h_scroll_enabled(false);
    scroll_->set_position({kPadding, kListTop});
    scroll_->set_size({kListWidth, kHeight - kListTop - kPadding});
    list_ = scroll_->add_child(std::make_unique<StackedList>());
    empty_notice_ = add_label(*this, "EmptyNotice", kTextFontSize, trade_art::kInk);
    empty_notice_->set_align(HorizontalAlignment::Center);
    empty_notice_->set_valign(VerticalAlignment::Center);
    empty_notice_->set_autowrap(true);
    empty_notice_->set_position({kPadding, kListTop});
    empty_notice_->set_size({kListWidth, kHeight - kListTop - kPadding});
    empty_notice_->hide();
    build_overview();
    autofocus_timer_ = add_child(std::make_unique<Timer>("AutofocusTimer", kAutofocusSeconds, true));
    // A craft runs through these three in order: 1.6 s until the product is announced, 0.4 s until
    // the pose ends, 0.5 s for the pickup, 2.5 s in all.
    crafting_timer_ = add_child(std::make_unique<Timer>("CraftingTimer", kCraftingSeconds, true));
    drop_timer_ = add_child(std::make_unique<Timer>("DropTimer", kDropSeconds, true));
    pickup_timer_ = add_child(std::make_unique<Timer>("PickupTimer", kPickupSeconds, true));
}

void CraftsMenu::build_overview() {
    product_icon_ = add_child(std::make_unique<TextureRect>("ProductIcon"));
    product_icon_->set_ignore_texture_size(true);
    product_icon_->set_position({kColumnLeft, kPadding});
    product_icon_->set_size({kProductSize, kProductSize});
    product_icon_->set_mouse_filter(MouseFilter::Ignore);
    product_badge_ = product_icon_->add_child(std::make_unique<TextureRect>("Badge"));
    product_badge_->set_texture(trade_art::icon(trade_art::kBadgeFrame));
    product_badge_->set_ignore_texture_size(true);
    product_badge_->set_position({kProductSize - kBadgeSize / 2.0, kProductSize - kBadgeSize});
    product_badge_->set_size({kBadgeSize, kBadgeSize});
    product_badge_label_ = add_label(*product_badge_, "Label", 14, trade_art::kCream);
    product_badge_label_->set_outline(1, trade_art::kOutline);
    product_badge_label_->set_align(HorizontalAlignment::Center);
    product_badge_label_->set_valign(VerticalAlignment::Center);
    product_badge_label_->set_size({kBadgeSize, kBadgeSize});
    product_badge_->hide();
    product_name_ = add_label(*this, "ProductName", kTitleFontSize, trade_art::kInk);
    product_name_->set_valign(VerticalAlignment::Center);
    product_name_->set_position({kColumnLeft + kProductSize + 20.0, kPadding});
    product_name_->set_size({kColumnWidth - kProductSize - 20.0, kProductSize});
    description_scroll_ = add_child(std::make_unique<ScrollContainer>("DescriptionScroll"));
    description_scroll_->set_h_scroll_enabled(false);
    description_scroll_->set_position({kColumnLeft, kDescriptionTop});
    description_scroll_->set_size({kColumnWidth, kDescriptionHeight});
    description_ = add_label(*description_scroll_, "Description", kTextFontSize, trade_art::kInk);
    description_->set_autowrap(true);
    description_->set_custom_minimum_size({kColumnWidth - 16.0, 0.0});
    for (int i = 0; i < kIngredientSlots; ++i) {
        slots_[i] = add_child(std::make_unique<CraftsIngredientItem>("Ingredient" + std::to_string(i + 1)));
        slots_[i]->set_position({kColumnLeft + i * (CraftsIngredientItem::kWidth + kSlotGap), kSlotsTop});
    }
    hint_ = add_label(*this, "ControlsHint", 14, trade_art::kInk);
    hint_->set_align(HorizontalAlignment::Right);
    hint_->set_valign(VerticalAlignment::Center);
    hint_->set_autowrap(true);
    hint_->set_position({kColumnLeft, kHeight - kPadding - kHintHeight});
    hint_->set_size({kColumnWidth, kHintHeight});
}

void CraftsMenu::_ready() {
    Panel::_ready();
    select_->value_changed.connect(this, [this](const std::string& value) { filter(value); });
    autofocus_timer_->timeout.connect(this, [this] { focus_first_visible(); });
    crafting_timer_->timeout.connect(this, [this] { on_crafting_timeout(); });
    drop_timer_->timeout.connect(this, [this] { on_drop_timeout(); });
    pickup_timer_->timeout.connect(this, [this] { on_pickup_timeout(); });
    if (popup_) popup_->shown.connect(this, [this] { build_list(); });
}

// Looked up afresh on each call and not kept across the timers of a craft. Null when there is no
// world or its player is no Player, which callers have to allow for.
Player* CraftsMenu::player() {
    const GameWorldState* world = singleton<GameWorldState>();
    return world ? dynamic_cast<Player*>(world->player.get()) : nullptr;
}

// Recipes for this product count and remove their ingredients by basket number instead of by item
// id, see fill_slots() and on_accepted().
bool CraftsMenu::is_travel_supplies(const std::string& recipe_id) {
    const Value* r = recipe(recipe_id);
    return r && record::get_string(*r, "produce", "") == ItemIds::travel_supplies_id;
}

// Returns a snapshot, so callers may free rows or change their focus while looping. Rows already
// queued for deletion are left out, which keeps old ones from being counted or focused after a
// rebuild.
std::vector<CraftsMenuItem*> CraftsMenu::get_rows() const {
    std::vector<CraftsMenuItem*> rows;
    for (Node* child : list_->get_children()) {
        if (auto* row = dynamic_cast<CraftsMenuItem*>(child); row && !row->is_queued_for_deletion()) rows.push_back(row);
    }
    return rows;
}

std::vector<CraftsMenuItem*> CraftsMenu::visible_rows() const {
    std::vector<CraftsMenuItem*> rows;
    for (CraftsMenuItem* row : get_rows()) {
        if (row->is_visible()) rows.push_back(row);
    }
    return rows;
}

// --- the list ---

void CraftsMenu::clear_rows() {
    for (CraftsMenuItem* row : get_rows()) row->free();
}

void CraftsMenu::build_list() {
    const GameUtils* utils = singleton<GameUtils>();
    hint_->set_visible(!(utils && utils->is_mobile && !utils->is_controller));
    // In the language of this opening.
    empty_notice_->set_text(tr(kEmptyKey));
    hint_->set_text(tr(kHintKey));
    clear_rows();
    reset_slots();
    const Storyline* story = singleton<Storyline>();
    const ItemsDb* db = singleton<ItemsDb>();
    if (!db) return;
    std::vector<std::string> ids =
        story ? db->by_proficiency_and_lower(story->get_farming_level(), story->get_mining_level(), story->get_foraging_level(),
                                             story->get_crafting_level(), story->get_fishing_level())
              : db->by_proficiency_and_lower(0, 0, 0, 0, 0);
    // By the product's name in the player's language.
    std::vector<std::pair<std::string, std::string>> named;
    named.reserve(ids.size());
    for (const std::string& id : ids) {
        const Value* r = recipe(id);
        // Ids without a record are dropped here, which is why the loop over named can dereference
        // recipe(id) without a test.
        if (!r) continue;
        const Value* product = db->by_id(record::get_string(*r, "produce", ""));
        // A product missing from the database still gets a sort key, from the recipe's own name.
        named.emplace_back(tr(record::get_string(product ? *product : *r, "name", "")), id);
    }
    // Recipes with the same product name keep the order the database gave them.
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [name, id] : named) {
        const Value& r = *recipe(id);
        auto* row = list_->add_child(std::make_unique<CraftsMenuItem>(record::get_string(r, "produce", ""), id,
                                                                      whole(r, "category", 0, 0, 100),
                                                                      whole(r, "count", 1, 1, ItemsDb::kMaxCount)));
        row->row_focused.connect(this, [this, row](const std::string&) { on_row_focused(row); });
        row->accepted.connect(this, [this](const std::string& recipe_id, int quantity) { on_accepted(recipe_id, quantity); });
        row->multiplier_changed.connect(
            this, [this](const std::string& recipe_id, double multiplier) { on_multiplier_changed(recipe_id, multiplier); });
    }
    list_->restack();
    select_->set_value(kCategories[0]);
    empty_notice_->set_visible(get_rows().empty());
    scroll_->set_v_scroll(0.0);
    autofocus_timer_->start();
}

void CraftsMenu::filter(const std::string& value) {
    const auto it = std::find(kCategories.begin(), kCategories.end(), value);
    // Categories sit one place after their number because CRAFTING_ALL comes first:
    // CRAFTING_MATERIALS at index 1 shows category 0, CRAFTING_FURNITURE at index 4 shows category
    // 3. CRAFTING_ALL gives -1 and so does an unknown value, and both show every row.
    const int shown_category = it == kCategories.end() ? -1 : static_cast<int>(it - kCategories.begin()) - 1;
    for (CraftsMenuItem* row : get_rows()) row->set_visible(shown_category < 0 || row->category == shown_category);
    list_->restack();
    const bool none = visible_rows().empty();
    empty_notice_->set_visible(none);
    scroll_->set_v_scroll(0.0);
    if (none) {
        for (CraftsMenuItem* row : get_rows()) {
            // Takes the focus from a row that was just hidden. Letting go resets its multiplier,
            // which can refill the slots through on_multiplier_changed(), so reset_slots() has to
            // come after this loop.
            if (row->has_focus()) row->release_focus();
        }
        reset_slots();
        return;
    }
    focus_first_visible();
}

void CraftsMenu::focus_first_visible() {
    const std::vector<CraftsMenuItem*> rows = visible_rows();
    // While a craft runs the rows are disabled, and the one to get the focus back has remembered
    // that itself, so the autofocus must not step in.
    if (rows.empty() || crafting_) return;
    // Set before focus(), because the row asks for the focus sound as soon as it gets the focus.
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->surpress_focus();
    rows.front()->focus();
}

void CraftsMenu::_input(InputEvent& event) {
    if (!popup_ || !popup_->is_active()) return;
    const Input& input = Input::get();
    // Reads the held state and not the event, so whatever event arrives while the action is down
    // moves the text by kDescriptionStep.
    if (input.is_action_pressed("ui_aup")) {
        description_scroll_->set_v_scroll(description_scroll_->get_v_scroll() - kDescriptionStep);
    } else if (input.is_action_pressed("ui_adown")) {
        description_scroll_->set_v_scroll(description_scroll_->get_v_scroll() + kDescriptionStep);
    }
    // These look at the event itself, so unrelated events during a held key do not change the
    // category again.
    if (event.is_action_pressed("ui_pg_up")) {
        select_->next_value();
        event.set_handled();
    } else if (event.is_action_pressed("ui_pg_down")) {
        select_->prev_value();
        event.set_handled();
    }
}

// --- the overview ---

void CraftsMenu::reset_slots() {
    for (CraftsIngredientItem* slot : slots_) slot->reset();
}

// Shows what the recipe needs at the given multiplier beside what the player holds. on_accepted()
// later reads ids and quantities back from these slots, so a change here also changes what a craft
// costs. Without usable ingredients the slots stay empty.
void CraftsMenu::fill_slots(const std::string& recipe_id, double multiplier) {
    reset_slots();
    const Value* r = recipe(recipe_id);
    if (!r || !r->contains("ingredients") || !(*r)["ingredients"].is_object()) return;
    Player* p = player();
    const Inventory* inventory = p ? p->get_inventory() : nullptr;
    const bool by_basket = is_travel_supplies(recipe_id);
    int i = 0;
    for (const auto& [id, count] : (*r)["ingredients"].items()) {
        if (i >= kIngredientSlots) break;
        CraftsIngredientItem* slot = slots_[i];
        slot->item_id = id;
        // The amount is cut to a whole number: 3 per batch at multiplier 2.0 gives 6, 1.5 at 1.0
        // gives 1.
        slot->quantity = static_cast<int>(count.get<double>() * multiplier);
        // Baskets are numbered from 1 in slot order, so slot 0 counts basket 1; on_accepted() uses
        // the same numbering when it removes.
        if (inventory) slot->posession = by_basket ? inventory->get_item_count_by_basket(i + 1) : inventory->get_item_count(id);
        slot->update();
        ++i;
    }
}

void CraftsMenu::show_product(const std::string& recipe_id, int pieces) {
    product_badge_->set_visible(pieces > 1);
    product_badge_label_->set_text(pieces > 1 ? std::to_string(pieces) : "");
    const Value* r = recipe(recipe_id);
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* product = r && db ? db->by_id(record::get_string(*r, "produce", "")) : nullptr;
    if (!product) return;
    product_icon_->set_texture(InventoryCell::item_icon(whole(*product, "frame", 1, 0, 1 << 16)));
    product_name_->set_text(GameUtils::display_name(record::get_string(*product, "name", "")));
}

void CraftsMenu::on_row_focused(CraftsMenuItem* row) {
    // The row has put its multiplier back to the minimum before it emits row_focused, so the slots
    // start from one batch and the badge from the recipe's plain count.
    fill_slots(row->recipe_id, CraftsMenuItem::min_multiplier);
    const Value* r = recipe(row->recipe_id);
    description_->set_text(r ? tr(record::get_string(*r, "description", "")) : "");
    description_scroll_->set_v_scroll(0.0);
    show_product(row->recipe_id, row->quantity);
    GameUtils::follow_scroll(*scroll_, *row);
}

void CraftsMenu::on_multiplier_changed(const std::string& recipe_id, double multiplier) {
    fill_slots(recipe_id, multiplier);
    const Value* r = recipe(recipe_id);
    // The badge counts all batches together: 5 pieces per batch at multiplier 3 show 15.
    show_product(recipe_id, (r ? whole(*r, "count", 1, 1, ItemsDb::kMaxCount) : 1) * static_cast<int>(multiplier));
}

// --- crafting ---

void CraftsMenu::set_rows_disabled(bool disabled) {
    for (CraftsMenuItem* row : get_rows()) {
        if (disabled) {
            row->disable();
        } else {
            row->enable();
        }
    }
}

// Checks the slots, takes the ingredients and starts the timers. quantity already includes the
// multiplier, since the row multiplies before emitting, so it is stored as it comes.
void CraftsMenu::on_accepted(const std::string& recipe_id, int quantity) {
    if (crafting_) return;
    bool short_of_any = false;
    // jiggle() stands left of the || so that it runs for each slot; the other way round the first
    // short slot would keep the rest from jiggling.
    for (CraftsIngredientItem* slot : slots_) short_of_any = slot->jiggle() || short_of_any;
    if (short_of_any) {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->error();
        return;
    }
    const Value* r = recipe(recipe_id);
    if (!r) return;
    // What the accepted batches need, before the rows let go of the focus (which sets the
    // multiplier back to 1 and refills the slots).
    std::vector<std::pair<std::string, int>> needs;
    for (const CraftsIngredientItem* slot : slots_) {
        if (!slot->item_id.empty()) needs.emplace_back(slot->item_id, slot->quantity);
    }
    Player* p = player();
    // Raised before the popup is interrupted and the rows are disabled, so that a second accept or
    // an autofocus arriving on the way is turned away.
    crafting_ = true;
    if (p) p->enter_crafting(whole(*r, "material", 1, 1, 3));
    if (popup_) popup_->interrupt();
    set_rows_disabled(true);
    craft_recipe_ = recipe_id;
    craft_product_ = record::get_string(*r, "produce", "");
    craft_count_ = quantity;
    Inventory* inventory = p ? p->get_inventory() : nullptr;
    const bool by_basket = is_travel_supplies(recipe_id);
    // needs keeps the slot order, so i + 1 is the basket number that fill_slots() counted for the
    // same ingredient.
    for (size_t i = 0; i < needs.size(); ++i) {
        const auto& [id, count] = needs[i];
        const bool taken = inventory && (by_basket ? inventory->remove_item_by_basket(static_cast<int>(i) + 1, count)
                                                   : inventory->remove_item(id, count));
        // No timer has started at this point, so the pose and the crafting state have to be ended
        // here.
        if (!taken) {
            // What went before stays gone; no product.
            if (p) p->exit_crafting();
            finish_craft();
            return;
        }
    }
    crafting_timer_->start();
}

// The craft_ members still hold what on_accepted() stored, because crafting_ blocks a second
// accept until finish_craft().
void CraftsMenu::on_crafting_timeout() {
    produced.emit(craft_product_, craft_recipe_, craft_count_);
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->drop();
    drop_timer_->start();
}

// Changes from the crafting pose to the action, which on_pickup_timeout() ends.
void CraftsMenu::on_drop_timeout() {
    if (Player* p = player()) {
        p->exit_crafting();
        p->enter_action();
    }
    pickup_timer_->start();
}

void CraftsMenu::on_pickup_timeout() {
    Player* p = player();
    if (p) p->exit_action();
    finish_craft();
}

// Reached both after the last timer and straight from a failed removal. crafting_ falls first, so
// the rows can be accepted again once they are back.
void CraftsMenu::finish_craft() {
    crafting_ = false;
    const Player* p = player();
    // A dialogue may have closed the popup during the pose, or the player fallen asleep: then
    // the rows only come back, without pausing the game or taking the focus.
    const bool comes_back = popup_ && popup_->is_active() && popup_->is_interrupted() && !(p && p->sleeping);
    if (comes_back) {
        // The popup is restored before the rows are enabled, as enable() gives the focus back to
        // the row that had it.
        popup_->restore();
    } else {
        // Without this, enable() would grab the focus for the row that had it when the craft
        // began.
        for (CraftsMenuItem* row : get_rows()) row->disabled_focused = false;
    }
    set_rows_disabled(false);
}

}  // namespace qm
