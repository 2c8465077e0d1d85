/*
 * Takes orders through a shop menu behind an opening book, then charges for them and sends the
 * goods to the mailbox. An interaction loads the shop and plays the book clip, whose end shows the
 * popup; hiding the popup plays the clip backwards and saves. get_ordered_house() checks the cart
 * for a house the player can pay for, and advance_cycle() later settles the order. The cart and
 * `tier` are kept in the root's metadata, which read_meta() and write_meta() carry in and out.
 */
#include "Objects/OrderDeskController.h"

#include <cmath>

#include "Actor/Player.h"
#include "Actor/Stats.h"
#include "Level/DayCycle.h"
#include "Level/Houses/HouseFixtures.h"
#include "Level/PlayerHouse.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "Objects/MailBoxController.h"
#include "Objects/SavedMeta.h"
#include "UI/PopupControl.h"
#include "UI/ShopController.h"
#include "UI/ShopMenu.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/Animation.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

OrderDeskController::OrderDeskController() : Node2D("OrderDeskController") {
    tier = ProjectSettings::is_debug_build() ? kDebugTier : 1;
    auto popup = std::make_unique<PopupControl>(kPopupName);
    // The popup owns the menu, and `menu_` only borrows it. The cast holds because the object
    // handed over is a ShopMenu.
    menu_ = static_cast<ShopMenu*>(popup->set_menu(std::make_unique<ShopMenu>(popup.get())));
    popup->content_node = "Menu";
    popup_ = add_child(std::move(popup));
    book_ = add_child(std::make_unique<Sprite>("Book"));
    book_->set_texture(TextureCache::instance().get(kBookSheet));
    book_->set_hframes(kBookFrames);
    book_->set_position(kBookAt);
    animation_ = add_child(std::make_unique<AnimationPlayer>("AnimationPlayer"));
    Animation& open = animation_->add_animation("open", kOpenSeconds);
    const int frame = open.add_value_track<int>(
        book_, "frame", [b = book_](const int& f) { b->set_frame(f); }, Animation::UpdateMode::Discrete);
    // Keys are spaced by the frame count, so the last frame also gets its share of time: four
    // frames would start at 0, 1/4, 1/2 and 3/4 of the clip.
    for (int i = 0; i < kBookFrames; ++i) open.add_key(frame, kOpenSeconds * i / kBookFrames, i);
}

std::unique_ptr<GenericObject> OrderDeskController::make_desk() {
    auto root = std::make_unique<GenericObject>("OrderDesk");
    root->set_scene_file(kSceneName);
    root->add_to_group(kGroup);
    root->interactable = true;
    root->important = true;
    root->restore_position = false;
    root->set_sprite(root->add_child(HouseFixtures::fixture_sprite(kDeskFrame)));
    root->add_child(std::make_unique<OrderDeskController>());
    return root;
}

void OrderDeskController::register_scene() {
    SceneRegistry::add(kSceneName, [] { return make_desk(); }, false);
}

GenericObject* OrderDeskController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

void OrderDeskController::_ready() {
    // Read now for metadata already in place, and again on the loaded signal, when the saved
    // values may have changed.
    read_meta();
    if (GenericObject* r = root()) {
        r->interact.connect(this, [this] { order_show(); });
        r->loaded.connect(this, [this] { read_meta(); });
    }
    popup_->hidden.connect(this, [this] { order_hide(); });
    animation_->animation_finished.connect(this, [this](const std::string&) {
        // The same clip runs backwards on closing; without this flag its end would show the popup
        // again.
        if (!opening_) return;
        opening_ = false;
        popup_->show();
    });
}

void OrderDeskController::read_meta() {
    const GenericObject* r = root();
    if (!r) return;
    // The current tier is the fallback, and the range keeps a saved value between 1 and kMaxTier.
    tier = static_cast<int>(saved_meta::whole(*r, kTierKey, tier, 1, kMaxTier));
    menu_->get_controller()->load_order(r->get_meta(kOrderKey));
}

void OrderDeskController::write_meta() {
    GenericObject* r = root();
    if (!r) return;
    r->set_meta(kOrderKey, menu_->get_controller()->persist_order());
    r->set_meta(kTierKey, tier);
}

int OrderDeskController::player_coins() {
    SceneTree* tree = SceneTree::current();
    const auto* player = tree ? dynamic_cast<const Player*>(tree->get_first_node_in_group("Player")) : nullptr;
    // Rounded down, so that 12.75 coins count as 12 and a price of 13 stays out of reach. Without
    // a player it is 0.
    return player ? static_cast<int>(std::floor(player->get_stats()->get_coins())) : 0;
}

void OrderDeskController::set_player_coins(int coins) {
    SceneTree* tree = SceneTree::current();
    if (auto* player = tree ? dynamic_cast<Player*>(tree->get_first_node_in_group("Player")) : nullptr) {
        player->get_stats()->set_coins(coins);
    }
}

void OrderDeskController::order_show() {
    // `opening_` covers the gap between the interaction and the end of the clip, when the popup is
    // not yet active.
    if (popup_->is_active() || opening_) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->book_open();
    // Loaded on each opening, so the menu gets the present tier and purse.
    menu_->get_controller()->load_shop(tier, player_coins());
    opening_ = true;
    animation_->play("open");
}

void OrderDeskController::order_hide() {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->book_close();
    animation_->play_backwards("open");
    // Saves the order as the player left it, since the cart itself lives in the menu.
    write_meta();
}

// Looks without taking: the cart keeps its order, which advance_cycle() settles afterwards. Coins
// equal to the total are enough.
std::optional<std::string> OrderDeskController::get_ordered_house() {
    const ShopController* cart = menu_->get_controller();
    std::optional<std::string> house = cart->get_ordered_house();
    // An order the coins would not pay in the morning builds nothing tonight.
    if (!house || player_coins() < cart->total) return std::nullopt;
    return house;
}

void OrderDeskController::advance_cycle() {
    const DayCycle* clock = singleton<DayCycle>();
    Storyline* story = singleton<Storyline>();
    for (const TierDay& day : kTierDays) {
        // A tier is granted on its exact day, along with its letter; other days leave `tier` as it
        // is.
        if (!clock || clock->days_passed != day.days_passed) continue;
        tier = day.tier;
        if (story) story->append_message(day.letter);
    }
    ShopController* cart = menu_->get_controller();
    // Asked before the order is taken out of the cart on the next line.
    const std::optional<std::string> house = cart->get_ordered_house();
    Value order = cart->offload_order_items();
    // A negative total would add coins when subtracted below, so it counts as 0.
    const int total = std::max(0, static_cast<int>(order.value("total", 0.0)));
    const bool has_lines = order["items"].is_array() && !order["items"].empty();
    const PlayerHouse* home = get_tree() ? dynamic_cast<const PlayerHouse*>(get_tree()->get_first_node_in_group(PlayerHouse::kGroup)) : nullptr;
    // A house the night did not build (the coins fell short then) is not paid for.
    const bool house_built = !house || (home && home->get_house_id() == *house);
    const int coins = player_coins();
    // Payment comes before delivery, and both hang on the same test: 300 coins and a total of 120
    // leave 180, then the goods go out.
    if (has_lines && house_built && total <= coins) {
        set_player_coins(coins - total);
        if (get_tree()) {
            if (auto* mailbox = dynamic_cast<Node*>(get_tree()->get_first_node_in_group("Mailbox"))) {
                // The controller is found by the node name its constructor sets, so the two must
                // stay the same.
                if (auto* controller = mailbox->get_node_as<MailBoxController>("MailBoxController")) controller->deliver_order(order);
            }
        }
    }
    // Runs whether or not the order went through, so the metadata holds the new tier and the cart
    // as it is after the offload.
    write_meta();
}

}  // namespace qm
