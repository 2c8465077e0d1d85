/*
 * Turns a bench interaction into an open crafting menu, and a finished craft into pickups on the
 * ground. The constructor builds the popup, its menu and two marker nodes; _ready connects the
 * root's interact signal and the menu's produced signal to the two handlers. The production
 * handler looks up the recipe, credits the story, then sends products and dust through
 * drop_pickup. Positions are worked out in global coordinates and converted only when a pickup
 * gets its parent.
 */
#include "Objects/CraftingBenchController.h"

#include "Actor/Player.h"
#include "Data/ItemsDb.h"
#include "GameWorldState.h"
#include "Level/Houses/HouseFixtures.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "Objects/PickableObject.h"
#include "UI/CraftsMenu.h"
#include "UI/PopupControl.h"
#include "Utils/Expansions.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/RecordReader.h"
#include "Utils/Singleton.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Sprite.h"

namespace qm {

CraftingBenchController::CraftingBenchController() : Node2D("CraftingBenchController") {
    auto popup = std::make_unique<PopupControl>(kPopupName);
    // The menu is given the popup's address, and the pointer to it is kept, before ownership of
    // the popup moves to this node below.
    menu_ = static_cast<CraftsMenu*>(popup->set_menu(std::make_unique<CraftsMenu>(popup.get())));
    popup->content_node = "Menu";
    popup_ = add_child(std::move(popup));
    drop_point_ = add_child(std::make_unique<Node2D>("DropPoint"));
    drop_point_->set_position(kDropPoint);
    player_position_ = add_child(std::make_unique<Node2D>("PlayerPosition"));
    player_position_->set_position(kPlayerPosition);
}

std::unique_ptr<GenericObject> CraftingBenchController::make_bench() {
    auto root = std::make_unique<GenericObject>("CraftingBench");
    root->set_scene_file(kSceneName);
    root->add_to_group(kGroup);
    root->interactable = true;
    root->important = true;
    root->restore_position = false;
    root->set_sprite(root->add_child(HouseFixtures::fixture_sprite(kBenchFrame)));
    root->add_child(std::make_unique<CraftingBenchController>());
    return root;
}

void CraftingBenchController::register_scene() {
    SceneRegistry::add(kSceneName, [] { return make_bench(); }, false);
}

GenericObject* CraftingBenchController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

void CraftingBenchController::_ready() {
    if (GenericObject* r = root()) r->interact.connect(this, [this] { _on_CraftingBench_interact(); });
    menu_->produced.connect(this, [this](const std::string& item_id, const std::string& recipe_id, int count) {
        _on_CraftsMenu_produced(item_id, recipe_id, count);
    });
}

void CraftingBenchController::_on_CraftingBench_interact() {
    Storyline* story = singleton<Storyline>();
    // The lesson is demanded only of a running story: without a Storyline, or with a disabled one,
    // the menu opens at once.
    if (story && !story->crafting_learned && !story->disabled) {
        story->start_timeline(kCannotUseTimeline);
        return;
    }
    // A second interaction while the menu is up must not move the player again.
    if (popup_->is_active()) return;
    popup_->show();
    const GameWorldState* world = singleton<GameWorldState>();
    if (auto* player = world ? dynamic_cast<Player*>(world->player.get()) : nullptr) {
        player->set_global_position(player_position_->get_global_position());
    }
}

void CraftingBenchController::_on_CraftsMenu_produced(const std::string& item_id, const std::string& recipe_id,
                                                      int count) {
    // The overload takes the generator as an argument, so a caller can supply its own draws.
    _on_CraftsMenu_produced(item_id, recipe_id, count, Random::global());
}

void CraftingBenchController::_on_CraftsMenu_produced(const std::string& item_id, const std::string& recipe_id, int count,
                                                      Random& random) {
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* crafts = db ? &db->crafts_dict() : nullptr;
    // An unknown recipe or a missing database gives an empty object, so tier and batch size both
    // fall back to 1 and the products still drop.
    const Value recipe = crafts && crafts->is_object() && crafts->contains(recipe_id) ? (*crafts)[recipe_id] : Value::object();
    const int tier = static_cast<int>(record::get_int(recipe, "tier", 1, 1, 100));
    const int batch = static_cast<int>(record::get_int(recipe, "count", 1, 1, ItemsDb::kMaxCount));
    Storyline* story = singleton<Storyline>();
    // Read before the experience is added below, so this craft's dust chance rests on the skill
    // held before it.
    const double level_part = story ? story->get_crafting_level_part() : 0.0;
    if (story) {
        story->set_crafts_done(story->crafts_done() + count);
        // Each tier above the first adds half a point per piece: 4 pieces of tier 3 give 4 + 4 * 2
        // * 0.5 = 8.
        story->crafting_exp += count + count * (tier - 1) * 0.5;
    }
    const Vector2 at = drop_point_->get_global_position();
    const double dust_chance = magic_dust_chance(tier, level_part);
    // count is in pieces, not batches. With 6 pieces and a batch of 3, six pickups fall and dust
    // is drawn twice, at i = 0 and i = 3.
    for (int i = 0; i < count; ++i) {
        drop_pickup(item_id, at + Vector2{random.randf_range(kProductSpreadMin.x, kProductSpreadMax.x),
                                          random.randf_range(kProductSpreadMin.y, kProductSpreadMax.y)});
        // Once a batch, at its first piece.
        if (i % batch != 0) continue;
        // The draw is a whole number, so a fractional chance rounds up: 32.5 is met by 0 to 32,
        // which is 33 draws in 100.
        if (static_cast<double>(random.randi_range(0, 99)) < dust_chance) {
            drop_pickup(ItemIds::magic_dust_id, at + Vector2{random.randf_range(kDustSpreadMin.x, kDustSpreadMax.x),
                                                             random.randf_range(kDustSpreadMin.y, kDustSpreadMax.y)});
        }
    }
    // Rolled once per call, whatever the count.
    if (Expansions* expansions = singleton<Expansions>()) expansions->roll_surprise_egg_drop(at);
}

// Tier 3 with a level part of 0.5 gives 20 + 10 + 2.5 = 32.5. From tier 17 the result is at least
// 100 for a level part of 0 or more, so the draw cannot miss.
double CraftingBenchController::magic_dust_chance(int tier, double crafting_level_part) {
    return magic_dust_base_chance + (tier - 1) * 5.0 + crafting_level_part * 5.0;
}

void CraftingBenchController::drop_pickup(const std::string& item_id, const Vector2& at) {
    std::unique_ptr<PickableObject> pickup = SceneRegistry::instance_as<PickableObject>(PickableObject::kSceneName);
    if (!pickup) return;
    pickup->item_id = item_id;
    pickup->count = 1;
    pickup->dropped_vertical = true;
    pickup->pickup_disabled_time = PickableObject::kCraftedDelay;
    const GameUtils* utils = singleton<GameUtils>();
    // Without the level's container the pickup becomes a child of the bench controller.
    Node* container = utils ? utils->get_group_node("LevelItemsContainer") : nullptr;
    Node* parent = container ? container : static_cast<Node*>(this);
    const auto* placed = dynamic_cast<const CanvasItem*>(parent);
    // A child's position is relative to its parent, so the global point goes through the parent's
    // inverse transform. It is set before add_child so that the pickup enters the tree already in
    // place.
    pickup->set_position(placed ? placed->get_global_transform().xform_inv(at) : at);
    parent->add_child(std::move(pickup));
}

}  // namespace qm
