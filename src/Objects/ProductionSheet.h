#pragma once

namespace qm::production_sheet {

// "assets/objects/production.png": the moving parts of the machines and producers, 16 x 16
// frames in one row, anchored at their centre (tools/art paints it).
inline constexpr const char* kPath = "assets/objects/production.png";
inline constexpr int kColumns = 12;
// The oven's meter, empty to full, and its lit "ready" look.
inline constexpr int kMeterFirst = 0;
inline constexpr int kMeterFrames = 4;
inline constexpr int kMeterReady = 4;
// The oven's fire behind its door, two flickers.
inline constexpr int kFireFirst = 5;
// The bubble over a bee house or trap; the item's icon sits inside.
inline constexpr int kBubble = 7;
// A fish hanging on the drying rack (the loaded look).
inline constexpr int kRackFish = 8;
// Steam of a working machine, two puffs.
inline constexpr int kSteamFirst = 9;
// The display case's glass, drawn over its item.
inline constexpr int kCaseGlass = 11;

}  // namespace qm::production_sheet
