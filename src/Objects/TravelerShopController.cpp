/*
 * Runs a merchant's stall that rolls weighted offers when it becomes ready, sells them piece by
 * piece from a pop-up menu and reacts to the player's coming and going. The constructor builds the
 * menu, areas and timer, so _ready can connect to them. An offer lives in the metadata of its
 * slot's root control: set_item writes it, on_slot_focus and buy read it back. Walking up or
 * interacting opens the menu, walking off or cancelling closes it, and `active` keeps the two in
 * step with the shared menu gate.
 */
#include "Objects/TravelerShopController.h"

#include <cmath>

#include "Actor/Player.h"
#include "Actor/PlayerEmotesController.h"
#include "Actor/PlayerLayers.h"
#include "Actor/Stats.h"
#include "Data/ItemsDb.h"
#include "GameWorldState.h"
#include "GlobalModifiers.h"
#include "Objects/GenericObject.h"
#include "Objects/PickableObject.h"
#include "Objects/ProductionScene.h"
#include "UI/GameEventsBar.h"
#include "UI/Inventory.h"
#include "UI/InventoryCell.h"
#include "UI/TradeArt.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/Button.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/Panel.h"
#include "engine/gui/TextureRect.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {

// The menu is laid out at its own size and shown at kShownScale.
constexpr double kSlotSize = 80.0;
constexpr double kSlotGap = 12.0;
constexpr double kPad = 16.0;
constexpr double kPriceHeight = 30.0;
// The three gaps are written out, so the row keeps equal pads on both sides only while kSlots is
// 4: 32 + 320 + 36 = 388.
constexpr double kMenuWidth = kPad * 2.0 + TravelerShopController::kSlots * kSlotSize + 3.0 * kSlotGap;
constexpr double kMenuHeight = kPad * 2.0 + kSlotSize + kPriceHeight;
constexpr double kIconSize = 64.0;
constexpr int kEmptyFrame = 1;
constexpr int kStallFrame = 0;
constexpr Vector2 kStallOffset{0.0, -16.0};

std::vector<std::pair<std::string, double>> make_offer_table() {
    std::vector<std::pair<std::string, double>> table;
    auto add = [&table](std::initializer_list<const char*> ids, double weight) {
        for (const char* id : ids) table.emplace_back(id, weight);
    };
    add({"gg_Id", "etz9U", "8Sewf", "2fv1f"}, 80);
    add({"VhUF9"}, 2);
    add({"7QSqf", "x2GOM", "IEhhV"}, 60);
    add({"u83a7", "b9ArP", "VCMBK"}, 40);
    add({"2aJgV"}, 30);
    add({"SRYef", "UudQE", "sVQCw"}, 40);
    add({"81dLO"}, 40);
    add({"2ocAS"}, 30);
    add({"7KDsO"}, 20);
    add({"sy1dS", "AFHO5", "QE2nw", "DvPVB", "e7NUM", "OLN0D", "hVq-m"}, 10);
    add({"IpA58", "QcxN7", "TYef0", "pYd3t", "Ppnfz", "aB5II", "dJupK", "oEkZr", "dMdCj", "AvNOo", "jPdsw", "bZWHA",
         "6krR3"},
        30);
    // The valentine offers: always part of the table.
    add({"rC3BP"}, 10);
    add({"LZglk", "sRMch", "yuiUf", "i6wfx", "flfZq"}, 20);
    add({"uzSdQ", "Q9uUg", "A8Jp9", "Kqklp", "zKwXj"}, 15);
    return table;
}

// Null when there is no world, no player in it, or its player is not a Player, so callers have to
// test the result.
Player* the_player() {
    const GameWorldState* world = singleton<GameWorldState>();
    return world ? dynamic_cast<Player*>(world->player.get()) : nullptr;
}

}  // namespace

const std::vector<std::pair<std::string, double>>& TravelerShopController::offer_table() {
    // Built on the first call and kept; randomize_contents works on a copy.
    static const std::vector<std::pair<std::string, double>> table = make_offer_table();
    return table;
}

TravelerShopController::TravelerShopController() : Node2D("TravelerShopController") {
    build_menu();
    disabled_timer_ = add_child(std::make_unique<Timer>("DisabledTimer", kDisabledSeconds, true));
    auto make_area = [this](const char* name, double radius) {
        auto* area = add_child(std::make_unique<Area>(name));
        // The areas sit on no layer themselves and look only for the player's body bit; the
        // handlers still check that the body is the player.
        area->set_collision_layer(0);
        area->set_collision_mask(PlayerLayers::kBodyBit);
        area->add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::circle(radius)));
        return area;
    };
    watch_area_ = make_area("PlayerWatchArea", kWatchRadius);
    notice_area_ = make_area("PlayerNoticeArea", kNoticeRadius);
    emotes_ = add_child(std::make_unique<PlayerEmotesController>());
    cash_register_ = production_scene::add_sound(*this, "CashRegister", kCashRegisterSound);
}

void TravelerShopController::build_menu() {
    menu_ = add_child(std::make_unique<Node2D>("ShopMenu"));
    menu_->set_position(kMenuAt);
    menu_->set_z_index(kMenuZ);
    auto* panel = menu_->add_child(std::make_unique<Panel>("Panel"));
    panel->set_size({kMenuWidth, kMenuHeight});
    // Centred on the menu node's origin, so the scale tween grows the panel from its middle.
    panel->set_position({-kMenuWidth / 2.0, -kMenuHeight / 2.0});
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = slots_[i];
        slot.root = panel->add_child(std::make_unique<Control>("Item" + std::to_string(i + 1)));
        // Slots are 92 apart: the first starts at x = 16, the second at 108, the third at 200.
        slot.root->set_position({kPad + i * (kSlotSize + kSlotGap), kPad});
        slot.root->set_size({kSlotSize, kSlotSize + kPriceHeight});
        // The button alone should take the mouse. The icon and labels lie over it or beside it and
        // would otherwise catch the pointer.
        slot.root->set_mouse_filter(MouseFilter::Ignore);
        auto* button = slot.root->add_child(std::make_unique<Button>("Button"));
        button->set_size({kSlotSize, kSlotSize});
        // buy() sells the slot whose button has the focus, so the button must be able to take it.
        button->set_focus_mode(FocusMode::All);
        slot.button = button;
        slot.icon = button->add_child(std::make_unique<TextureRect>("Icon"));
        slot.icon->set_ignore_texture_size(true);
        slot.icon->set_position({(kSlotSize - kIconSize) / 2.0, (kSlotSize - kIconSize) / 2.0});
        slot.icon->set_size({kIconSize, kIconSize});
        slot.icon->set_mouse_filter(MouseFilter::Ignore);
        slot.count = button->add_child(std::make_unique<LabelControl>("Count"));
        // Counts and prices are finished text, not translation keys.
        slot.count->set_translate(false);
        slot.count->set_font_size(22);
        slot.count->set_font_color(trade_art::kCream);
        slot.count->set_outline(2, trade_art::kOutline);
        slot.count->set_align(HorizontalAlignment::Right);
        slot.count->set_valign(VerticalAlignment::Bottom);
        slot.count->set_size({kSlotSize - 6.0, kSlotSize - 4.0});
        slot.count->set_mouse_filter(MouseFilter::Ignore);
        slot.price = slot.root->add_child(std::make_unique<LabelControl>("Price"));
        slot.price->set_translate(false);
        slot.price->set_font_size(22);
        slot.price->set_font_color(trade_art::kInk);
        slot.price->set_align(HorizontalAlignment::Center);
        slot.price->set_valign(VerticalAlignment::Center);
        slot.price->set_position({0.0, kSlotSize});
        slot.price->set_size({kSlotSize, kPriceHeight});
        slot.price->set_mouse_filter(MouseFilter::Ignore);
    }
    menu_->hide();
}

std::unique_ptr<GenericObject> TravelerShopController::make_stall() {
    auto root = std::make_unique<GenericObject>("TravelerShop");
    root->set_scene_file(kSceneName);
    // The stall lives as long as its island: never saved.
    root->remove_from_group(SaveState::kPersistGroup);
    root->interactable = true;
    root->important = true;
    auto* sprite = root->add_child(std::make_unique<Sprite>("Sprite"));
    sprite->set_texture(TextureCache::instance().get(kStallSheet));
    sprite->set_frame(kStallFrame);
    sprite->set_offset(kStallOffset);
    root->set_sprite(sprite);
    // Has to be a direct child of the root, because _ready finds the object to connect to through
    // get_parent().
    root->add_child(std::make_unique<TravelerShopController>());
    return root;
}

void TravelerShopController::register_scene() {
    SceneRegistry::add(kSceneName, [] { return make_stall(); }, false);
}

void TravelerShopController::_ready() {
    menu_->hide();
    // Offers are rolled anew each time the stall becomes ready.
    randomize_contents();
    if (auto* root = dynamic_cast<GenericObject*>(get_parent())) root->interact.connect(this, [this] { ui_show(); });
    watch_area_->body_entered.connect(this, [this](Node* body) { _on_PlayerWatchArea_body_entered(body); });
    watch_area_->body_exited.connect(this, [this](Node* body) { _on_PlayerWatchArea_body_exited(body); });
    notice_area_->body_entered.connect(this, [this](Node* body) { _on_PlayerNoticeArea_body_entered(body); });
    notice_area_->body_exited.connect(this, [this](Node* body) { _on_PlayerNoticeArea_body_exited(body); });
    for (int i = 0; i < kSlots; ++i) {
        slots_[i].button->focus_entered.connect(this, [this, i] { on_slot_focus(i); });
        // No slot index is passed on here: buy() looks for the focused slot itself.
        slots_[i].button->pressed.connect(this, [this] { buy(); });
    }
    // A body already at the stall when it appears opens nothing until it walks in again.
    disabled_timer_->start();
}

void TravelerShopController::_input(InputEvent& event) {
    if (active && event.is_action_pressed("ui_cancel")) ui_hide();
}

void TravelerShopController::_exit_tree() {
    // Gone with its menu open (the island left): the gate opens again.
    GameUtils* utils = singleton<GameUtils>();
    // Cleared only while the gate still holds this menu's name, so that a gate another menu has
    // taken since stays closed.
    if (active && utils && utils->get_menu_active() == kMenuGate) utils->set_menu_active("");
    Node2D::_exit_tree();
}

// The null test is needed: without a player the_player() is null as well, and a null body would
// match it.
bool TravelerShopController::is_player(const Node* body) { return body && body == the_player(); }

// --- the offers ---

void TravelerShopController::randomize_contents() { randomize_contents(Random::global()); }

void TravelerShopController::randomize_contents(Random& random) {
    weights_bag = offer_table();
    // pick_random_item leaves a slot as it is when it finds no record, so emptying the slots first
    // keeps an old offer from surviving a new roll.
    for (int i = 0; i < kSlots; ++i) set_item(i, "", 0, 0);
    for (int i = 0; i < kSlots; ++i) pick_random_item(i, random);
}

// Rounds to the nearest multiple of kPriceStep, halves upwards. With a step of 5, a buy price of
// 37 and a factor of 1.2 give 44.4, which is 8.88 steps, so 9 steps or 45. Less than half a step
// comes out as 0.
int TravelerShopController::price_for(double buy, double factor) {
    return static_cast<int>(std::floor(buy * factor / kPriceStep + 0.5)) * kPriceStep;
}

void TravelerShopController::pick_random_item(int slot, Random& random) {
    const std::optional<std::string> id = random.pick_weighted(weights_bag);
    // A stock of 1 to 10. Count and factor are drawn before the record is looked up, so a missing
    // record does not change how many draws those two take.
    int count = static_cast<int>(random.randi() % 10) + 1;
    const GlobalModifiers* modifiers = singleton<GlobalModifiers>();
    const double factor = random.randf_range(kFactorMin, kFactorMax) * (modifiers ? modifiers->player_luck : 1.0);
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* record = id && db ? db->by_id(*id) : nullptr;
    if (!record) return;
    // Equipment is offered as a single piece, whatever the draw was.
    if (!record::get_string(*record, "equipment", "").empty()) count = 1;
    set_item(slot, *id, price_for(record::get_real(*record, "buy", 0.0, 0.0, 1e9), factor), count);
}

// Writes the metadata first and the visible parts after it. A sold-out slot keeps its id and price
// in the metadata while its labels show no count and a price of 0; a count below zero is stored as
// 0.
void TravelerShopController::set_item(int slot, const std::string& item_id, int price, int count) {
    Slot& s = slots_[slot];
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* record = db && !item_id.empty() ? db->by_id(item_id) : nullptr;
    s.root->set_meta("item_id", item_id);
    s.root->set_meta("count", count > 0 ? count : 0);
    s.root->set_meta("price", price);
    if (!record || count <= 0) {
        s.icon->set_texture(InventoryCell::item_icon(kEmptyFrame));
        s.count->set_text("");
        s.price->set_text("0");
        s.root->set_meta("name", "");
        return;
    }
    s.icon->set_texture(InventoryCell::item_icon(static_cast<int>(record::get_int(*record, "frame", 1, 0, 1 << 16))));
    s.count->set_text(std::to_string(count));
    s.price->set_text(GameUtils::format_total(price));
    s.root->set_meta("name", record::get_string(*record, "name", ""));
}

// --- the menu ---

void TravelerShopController::ui_show() {
    // Interacting and walking in can both ask for the menu; the second request must not restart
    // the animation.
    if (active) return;
    active = true;
    if (GameUtils* utils = singleton<GameUtils>()) utils->set_menu_active(kMenuGate);
    // A closing tween still running would go on shrinking the menu and fight the new one.
    if (tween_) tween_->kill();
    menu_->set_scale({0.0, 0.0});
    menu_->set_modulate({1, 1, 1, 0});
    menu_->show();
    tween_ = Tween::create(this);
    tween_->set_parallel();
    // The Back transition overshoots kShownScale a little before it settles there.
    tween_->tween_property(CanvasProperties::scale(menu_), Vector2{kShownScale, kShownScale}, kMenuSeconds)
        .set_trans(TransitionType::Back)
        .set_ease(EaseType::Out);
    tween_->tween_property(CanvasProperties::modulate_alpha(menu_), 1.0, kMenuSeconds);
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->popup();
    // Gives buy() a slot to sell from at once, and lets the keyboard or gamepad move on from
    // there.
    slots_[0].button->grab_focus();
}

void TravelerShopController::ui_hide() {
    if (!active) return;
    active = false;
    if (GameUtils* utils = singleton<GameUtils>()) utils->set_menu_active("");
    for (Slot& slot : slots_) {
        // A button left with the focus could still be pressed from the keyboard after the menu is
        // gone.
        if (slot.button->has_focus()) slot.button->release_focus();
    }
    if (tween_) tween_->kill();
    tween_ = Tween::create(this);
    tween_->set_parallel();
    tween_->tween_property(CanvasProperties::scale(menu_), Vector2{0.0, 0.0}, kMenuSeconds);
    tween_->tween_property(CanvasProperties::modulate_alpha(menu_), 0.0, kMenuSeconds);
    tween_->chain().tween_callback([this] {
        // Runs after both fades. The test keeps a menu that has been opened again in the meantime
        // from being hidden.
        if (!active) menu_->hide();
    });
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->popdown();
}

void TravelerShopController::notice(const std::string& text) {
    if (GameEventsBar* bar = singleton<GameEventsBar>()) bar->show_description(text, 0);
}

void TravelerShopController::on_slot_focus(int slot) {
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->focus();
    const Control* root = slots_[slot].root;
    if (root->get_meta("count", 0).get<double>() <= 0) {
        notice(tr("ACHIEVEMENT_NOT_AVAILABLE"));
    } else {
        notice(GameUtils::display_name(root->get_meta("name", "").get<std::string>()));
    }
}

int TravelerShopController::focused_slot() const {
    for (int i = 0; i < kSlots; ++i) {
        if (slots_[i].button->has_focus()) return i;
    }
    return -1;
}

// Sells one piece of the focused slot. Nothing is changed until the coins and the stock have both
// been checked, and a press without an open menu or a focused slot is ignored.
void TravelerShopController::buy() {
    const int slot = focused_slot();
    if (!active || slot < 0) return;
    Player* player = the_player();
    Stats* stats = player ? player->get_stats() : nullptr;
    const Control* root = slots_[slot].root;
    const int price = static_cast<int>(root->get_meta("price", 0).get<double>());
    const int count = static_cast<int>(root->get_meta("count", 0).get<double>());
    const std::string id = root->get_meta("item_id", "").get<std::string>();
    SFXPlayerNode* sfx = singleton<SFXPlayerNode>();
    // Coins are tested before stock. A slot that never got an offer has a price of 0, so a player
    // without coins passes here and gets the notice of the stock test below.
    if (!stats || stats->get_coins() < price) {
        if (sfx) sfx->error();
        notice(tr("ORDER_HOUSE_NOT_ENOUGH"));
        return;
    }
    if (count <= 0) {
        if (sfx) sfx->error();
        notice(tr("ACHIEVEMENT_NOT_AVAILABLE"));
        return;
    }
    // Remembered for the farewell, which is given only to a player who has bought something.
    bought = true;
    stats->set_coins(stats->get_coins() - price);
    // The coins are already paid here, so a piece that does not fit is dropped in the world
    // instead of being refused.
    if (!player->get_inventory()->add_item(id, 1)) {
        // No room: the piece falls beside the player.
        Random& random = Random::global();
        const Vector2 at = player->get_global_position() +
                           Vector2{random.randf_range(-kDropSpread, kDropSpread), random.randf_range(-kDropSpread, kDropSpread)};
        if (GameUtils* utils = singleton<GameUtils>()) utils->drop_item(id, at, 1);
    }
    // Same offer with one piece less: a stock of 3 becomes 2, and from 1 the slot turns to its
    // empty look.
    set_item(slot, id, price, count - 1);
    cash_register_->play();
}

// --- greeting and farewell ---

void TravelerShopController::greet(PlayerEmotesController& emotes, int draw) {
    // Of the draws 0 to 99, the first three emotes get 20 each and the last one the remaining 40.
    if (draw < 20) {
        emotes.sing();
    } else if (draw < 40) {
        emotes.exclamation();
    } else if (draw < 60) {
        emotes.sun();
    } else {
        emotes.love();
    }
}

void TravelerShopController::farewell(PlayerEmotesController& emotes, int draw) {
    // Draws 0 to 49 and 50 to 99 give the two emotes even chances.
    if (draw < 50) {
        emotes.sun();
    } else {
        emotes.love();
    }
}

void TravelerShopController::_on_PlayerWatchArea_body_entered(Node* body) {
    // The body test alone is not enough: while the timer started in _ready still runs, an entry is
    // ignored.
    if (is_player(body) && disabled_timer_->is_stopped()) ui_show();
}

void TravelerShopController::_on_PlayerWatchArea_body_exited(Node* body) {
    if (is_player(body) && disabled_timer_->is_stopped()) ui_hide();
}

void TravelerShopController::_on_PlayerNoticeArea_body_entered(Node* body) {
    // The greeting comes once in the stall's life, however often the player returns.
    if (!is_player(body) || greeted) return;
    greeted = true;
    greet(*emotes_, static_cast<int>(Random::global().randi_range(0, 99)));
}

void TravelerShopController::_on_PlayerNoticeArea_body_exited(Node* body) {
    // Leaving without a purchase does not use up the farewell; it waits for the first exit after
    // one and is then given once.
    if (!is_player(body) || !bought || farewelled) return;
    farewelled = true;
    farewell(*emotes_, static_cast<int>(Random::global().randi_range(0, 99)));
}

}  // namespace qm
