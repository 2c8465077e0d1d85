#pragma once
#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/core/WeakRef.h"

namespace qm {

class Inventory;
class Node;

// How a machine, the display case or the machine builder takes one item of the player's: the
// backpack opens in select mode and its clicks go to the object that opened it, until the
// backpack hides. Each object owns one and connects its own handler, so only the object that
// opened the pick hears the click.
class SelectModePick {
public:
    using Handler = std::function<void(const Value& item)>;

    explicit SelectModePick(Node& owner) : owner_(owner) {}
    ~SelectModePick();
    SelectModePick(const SelectModePick&) = delete;
    SelectModePick& operator=(const SelectModePick&) = delete;

    // The player's backpack in select mode and shown; `on_click` hears its clicks (connected
    // only when not connected yet). False without a player.
    bool open(Handler on_click);
    // Takes one of the clicked item when it is acceptable and the backpack gives it up, then
    // hides the backpack; otherwise plays the error cue and leaves the backpack open.
    bool take(const Value& item, bool acceptable);
    // Disconnects the handlers (the backpack hid).
    void release();
    bool is_connected() const;

    static std::string item_id(const Value& item);
    static const Value& item_record(const Value& item);
    static void play_error();

private:
    Inventory* backpack() const;

    Node& owner_;
    WeakRef<Inventory> inventory_;
    ConnectionId click_ = 0;
    ConnectionId hidden_ = 0;
};

}  // namespace qm
