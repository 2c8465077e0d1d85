#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"

namespace qm {

// The catalogue's cart: what the player orders for the next morning, its price and the coins
// it may use (those held at opening). The total is the whole part of the exact price of the
// cart, worked out anew after every change, so adding and taking away a piece never loses a
// coin; a loaded order keeps its saved total until the cart next changes.
class ShopController : public Node {
public:
    static constexpr int cap = 1000;

    ShopController() : Node("ShopController") {}

    int tier = 1;
    int coins = 0;
    int total = 0;
    // The cart in the order the entries came in.
    std::vector<std::pair<std::string, int>> items;
    std::string current_house_id;

    // A piece's price today: "buy" times the day's price factor.
    static double price_of(const std::string& item_id);
    static bool is_house(const std::string& item_id);
    int count_of(const std::string& item_id) const;

    void add_item(const std::string& item_id, int count);
    void remove_item(const std::string& item_id, int count);
    bool can_buy(double price) const { return total + price <= coins; }
    void load_shop(int new_tier, double new_coins);
    // The cart from an order record (counts and total made whole, bad lines skipped).
    void load_order(const Value& data);
    Value persist_order() const;
    // The order record, and the cart, total and coins cleared.
    Value offload_order_items();
    // The house style in the cart, looked for in the houses table's order.
    std::optional<std::string> get_ordered_house() const;

    Signal<> items_updated;

private:
    void recount();
    static void play_error();
};

}  // namespace qm
