#pragma once
#include <vector>

#include "tools/art/Palette.h"
#include "tools/art/Sheet.h"

namespace qm::art {

// The pictures of crafting and trade: the dresser's slot placeholders, the crafting menu's
// pieces, the catalogue book with its house pictures, the order desk's opening frames and the
// travelling merchant's stall with its menu. Layouts in docs/art.md.
class TradePainter {
public:
    static constexpr int kIcon = 16;
    static constexpr int kDresserSlots = 4;
    static constexpr int kMenuPieces = 8;
    static constexpr int kSlot = 28;

    explicit TradePainter(const Palette& palette) : palette_(palette) {}

    std::vector<Sheet> paint_all() const;

private:
    Sheet paint_dresser_slots() const;
    Sheet paint_menu_pieces() const;
    Sheet paint_ingredient_slot() const;
    Sheet paint_order_book() const;
    Sheet paint_stall() const;
    Sheet paint_house_pictures() const;
    const Palette& palette_;
};

}  // namespace qm::art
