#pragma once
#include "engine/core/Color.h"
#include "engine/gui/TextureRegion.h"

namespace qm {

// The pictures and colours the crafting and trade menus share: frames of "assets/ui/trade.png"
// (16 x 16: the count badge, the arrows, the cart, the coin), of "assets/ui/trade_slot.png"
// (28 x 28: an ingredient slot) and the palette's colours their texts use.
namespace trade_art {

inline constexpr const char* kSheet = "assets/ui/trade.png";
inline constexpr int kSheetColumns = 8;
inline constexpr double kFrameSize = 16.0;
inline constexpr int kBadgeFrame = 0;
inline constexpr int kArrowLeftFrame = 1;
inline constexpr int kArrowLeftPressedFrame = 2;
inline constexpr int kArrowRightFrame = 3;
inline constexpr int kArrowRightPressedFrame = 4;
inline constexpr int kCoinFrame = 5;
inline constexpr int kCartFrame = 6;
inline constexpr int kPlanCellFrame = 7;

inline constexpr const char* kSlotSheet = "assets/ui/trade_slot.png";
inline constexpr int kSlotFrame = 0;
inline constexpr double kSlotFrameSize = 28.0;

inline constexpr Color kOutline{0x2b / 255.0, 0x21 / 255.0, 0x39 / 255.0};
inline constexpr Color kInk{0x45 / 255.0, 0x34 / 255.0, 0x4f / 255.0};
inline constexpr Color kCream{0xf6 / 255.0, 0xf0 / 255.0, 0xe4 / 255.0};
inline constexpr Color kTitle{0xf3 / 255.0, 0xcf / 255.0, 0x4e / 255.0};
inline constexpr Color kRed{0xc2 / 255.0, 0x4a / 255.0, 0x4a / 255.0};
inline constexpr Color kLeaf{0x3e / 255.0, 0x7d / 255.0, 0x47 / 255.0};

// A frame of the 16-pixel sheet.
TextureRegion icon(int frame);
// The slot picture (28 x 28).
TextureRegion frame(int frame, double size);

}  // namespace trade_art
}  // namespace qm
