/*
 * Cuts single frames from the two shared sheets, giving an empty region when a sheet cannot be
 * had.
 */
#include "UI/TradeArt.h"

#include "engine/render/TextureCache.h"

namespace qm::trade_art {

TextureRegion icon(int frame) {
    const auto sheet = TextureCache::instance().get(kSheet);
    if (!sheet) return {};
    // Frames count along rows of eight: frame 10 is column 2, row 1, at (32, 16).
    return TextureRegion(sheet, {(frame % kSheetColumns) * kFrameSize, (frame / kSheetColumns) * kFrameSize, kFrameSize, kFrameSize});
}

TextureRegion frame(int frame, double size) {
    const auto sheet = TextureCache::instance().get(kSlotSheet);
    if (!sheet) return {};
    return TextureRegion(sheet, {frame * size, 0.0, size, size});
}

}  // namespace qm::trade_art
