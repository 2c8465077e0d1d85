#pragma once
#include "UI/ShopRow.h"

namespace qm {

// A row of the cart: the item's icon, its count, name and the price of that many; presses and
// holds take pieces out of the cart as a catalogue row's put them in.
class ShopTotalRow : public ShopRow {
public:
    explicit ShopTotalRow(std::string item_id);

    void _ready() override;

    int get_count() const { return count_; }
    void set_count(int count);
    void grab_button_focus() { grab_focus(); }

    // `removed(item_id, count)`.
    Signal<const std::string&, int> removed;

protected:
    void emit_amount(int count) override { removed.emit(item_id, count); }

private:
    int count_ = 0;
};

}  // namespace qm
