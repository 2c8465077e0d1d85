#pragma once
#include <string>
#include <utility>

#include "tools/art/Image.h"

namespace qm::art {

// One picture the build writes: where it goes under the data folder's assets/, and the grid
// of equal frames that the game addresses it by.
struct Sheet {
    // How strictly the picture keeps to the palette: art uses palette colours at full
    // opacity; soft art (clouds, glows, shadows) palette colours at any opacity; data
    // pictures (transition masks, light falloff) are greyscale values, not art.
    enum class Kind { Art, Soft, Data };

    std::string path;  // relative to assets/, e.g. "trees/leaves_plain.png"
    Image image;
    int frame_width = 0;
    int frame_height = 0;
    int columns = 1;
    int rows = 1;
    Kind kind = Kind::Art;
    // The pixel of a frame that sits on the object's position (its cell centre, usually).
    int anchor_x = 0;
    int anchor_y = 0;
    std::string descriptor;  // JSON written beside the picture (tile sets), empty for none

    // A see-through sheet of columns x rows frames, ready to be painted.
    static Sheet blank(std::string path, int frame_width, int frame_height, int columns = 1, int rows = 1,
                       Kind kind = Kind::Art) {
        Sheet s;
        s.path = std::move(path);
        s.frame_width = frame_width;
        s.frame_height = frame_height;
        s.columns = columns;
        s.rows = rows;
        s.kind = kind;
        s.image = Image(frame_width * columns, frame_height * rows);
        s.anchor_x = frame_width / 2;
        s.anchor_y = frame_height / 2;
        return s;
    }
    Sheet& anchored(int x, int y) {
        anchor_x = x;
        anchor_y = y;
        return *this;
    }
    // Paints a frame-sized picture over frame n, moved by (dx, dy) inside it.
    void paste(int n, const Image& frame, int dx = 0, int dy = 0) {
        image.blit(frame, 0, 0, frame.width(), frame.height(), frame_x(n) + dx, frame_y(n) + dy);
    }
    // Where frame n starts in the picture.
    int frame_x(int n) const { return (n % columns) * frame_width; }
    int frame_y(int n) const { return (n / columns) * frame_height; }
};

}  // namespace qm::art
