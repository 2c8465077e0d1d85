/*
 * Shows a chosen item's icon in a case and remembers the choice in the root object's metadata.
 * _ready restores the saved id and connects interaction to a pick, whose result comes back through
 * on_click. Both paths end in show_item, which derives the picture from display_item_id alone.
 */
#include "Objects/DisplayCaseController.h"

#include "Objects/GenericObject.h"
#include "Objects/ProductionScene.h"
#include "Objects/ProductionSheet.h"
#include "Objects/SavedMeta.h"
#include "Utils/ItemIds.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Sprite.h"

namespace qm {

void DisplayCaseController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] {
            auto root = production_scene::make_root("DisplayCase", kGroup, ItemIds::display_case_id);
            auto* controller = root->add_child(std::make_unique<DisplayCaseController>());
            auto* icon = production_scene::add_icon(*root, "Icon", kIconAt, kIconScale);
            icon->set_visible(false);
            // show_item uses icon_ unchecked, so it has to be set before _ready runs.
            controller->icon_ = icon;
            auto* glass = production_scene::add_part(*root, "Glass", kIconAt, production_sheet::kCaseGlass);
            glass->set_scale({kIconScale, kIconScale});
            return root;
        },
        true);
}

GenericObject* DisplayCaseController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

void DisplayCaseController::_ready() {
    GenericObject* r = root();
    // Without a GenericObject as parent there is neither a signal to connect nor a record to read.
    if (!r) return;
    r->set_sprite(dynamic_cast<Sprite*>(r->get_node("Sprite")));
    // The case is never busy: every interaction opens a fresh pick.
    r->interact.connect(this, [this] { pick_.open([this](const Value& item) { on_click(item); }); });
    display_item_id = saved_meta::text(*r, kDisplayItemId);
    show_item();
}

void DisplayCaseController::show_item() {
    // An id without an icon gives a negative frame, which hides the sprite but leaves
    // display_item_id as it was.
    const int frame = production_scene::icon_frame(display_item_id);
    icon_->set_visible(frame >= 0);
    if (frame >= 0) icon_->set_frame(frame);
}

void DisplayCaseController::on_click(const Value& item) {
    const std::string id = SelectModePick::item_id(item);
    // A pick without an id keeps the present item and its saved record.
    if (id.empty()) return;
    display_item_id = id;
    show_item();
    if (GenericObject* r = root()) r->set_meta(kDisplayItemId, display_item_id);
}

}  // namespace qm
