/*
 * Shows one recipe as a button with its product's picture and a detail panel that fades in and
 * out. The constructor builds the nodes from the id alone; _ready then looks up the records and
 * fills in the picture and texts. The `item` pointer is the switch for the rest: while it is null,
 * the panel stays transparent.
 */
#include "UI/DayProgressRecapLevelRecipe.h"

#include "Data/ItemsDb.h"
#include "UI/DayProgressRecapShippingItem.h"
#include "UI/UiDialogueButton.h"
#include "Utils/RecordReader.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Tween.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/Panel.h"
#include "engine/gui/TextureRect.h"
#include "engine/text/TranslationServer.h"

namespace qm {

DayProgressRecapLevelRecipe::DayProgressRecapLevelRecipe(std::string id)
    : Control("DayProgressRecapLevelRecipe"), recipe_id(std::move(id)) {
    set_custom_minimum_size({kSize, kSize});
    set_mouse_filter(MouseFilter::Ignore);
    button_ = add_child(std::make_unique<UiDialogueButton>("Button"));
    button_->set_size({kSize, kSize});
    icon_ = button_->add_child(std::make_unique<TextureRect>("Icon"));
    icon_->set_ignore_texture_size(true);
    icon_->set_stretch(TextureRect::Stretch::KeepAspectCentered);
    // The icon lies over the button, so it ignores the mouse to let the button get the pointer's
    // enter and exit.
    icon_->set_mouse_filter(MouseFilter::Ignore);
    icon_->set_position({8.0, 8.0});
    icon_->set_size({kSize - 16.0, kSize - 16.0});
    detail_ = add_child(std::make_unique<Panel>("Detail"));
    detail_->set_mouse_filter(MouseFilter::Ignore);
    // Centred over the button and clear of its top by 6: x = (48 - 260) / 2 = -106 and y = -74 - 6
    // = -80.
    detail_->set_position({(kSize - kPanelWidth) / 2.0, -kPanelHeight - 6.0});
    detail_->set_size({kPanelWidth, kPanelHeight});
    detail_->set_modulate(detail_->get_modulate().with_alpha(0.0));
    title_ = detail_->add_child(std::make_unique<LabelControl>("Title"));
    // Both labels receive text that has already gone through tr in _ready, so they must not
    // translate it a second time.
    title_->set_translate(false);
    title_->set_position({10.0, 6.0});
    title_->set_size({kPanelWidth - 20.0, 24.0});
    description_ = detail_->add_child(std::make_unique<LabelControl>("Description"));
    description_->set_translate(false);
    description_->set_autowrap(true);
    description_->set_font_size(15);
    description_->set_position({10.0, 30.0});
    description_->set_size({kPanelWidth - 20.0, kPanelHeight - 36.0});
    button_->focus_entered.connect(this, [this] { show_detail(true); });
    button_->mouse_entered.connect(this, [this] { show_detail(true); });
    button_->focus_exited.connect(this, [this] { show_detail(false); });
    button_->mouse_exited.connect(this, [this] { show_detail(false); });
}

// Follows the id to the recipe, its "produce" to the product's id, and that to the item. A missing
// database, recipe or product ends the chain with `item` null, and the picture and texts stay
// unset. `recipe` points into the database's own dictionary and is not owned here, so it is valid
// only as long as that record is.
void DayProgressRecapLevelRecipe::_ready() {
    ItemsDb* db = singleton<ItemsDb>();
    const Value* crafts = db ? &db->crafts_dict() : nullptr;
    recipe = crafts && crafts->is_object() && crafts->contains(recipe_id) ? &(*crafts)[recipe_id] : nullptr;
    const std::string produce = recipe ? record::get_string(*recipe, "produce", "") : "";
    item = db && !produce.empty() ? db->by_id(produce) : nullptr;
    if (!item) return;
    icon_->set_texture(DayProgressRecapShippingItem::item_picture(*item));
    title_->set_text(tr(record::get_string(*item, "name", "")));
    // A found item implies a found recipe, because the product's id was read from it, so `recipe`
    // is not null here.
    description_->set_text(tr(record::get_string(*recipe, "description", "")));
}

// Called for focus and pointer alike, before the lookup too; without an item there is nothing to
// tell, so no fade starts.
void DayProgressRecapLevelRecipe::show_detail(bool shown) {
    if (!item) return;
    tween_ = Tween::create(this);
    tween_->tween_property(CanvasProperties::modulate_alpha(detail_), shown ? 1.0 : 0.0, kFadeSeconds);
}

}  // namespace qm
