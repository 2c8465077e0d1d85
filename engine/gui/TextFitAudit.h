#pragma once
#include <string>
#include <vector>

#include "engine/core/Rect2.h"

namespace qm {

class Node;

// A look over every text shown under a node, as a translator's long words would break it: a
// label whose text is wider (or, wrapped, taller) than the label, a text running past the box it
// sits in (the nearest panel and the buttons inside it, every clipping window: a scrolling window
// only sideways, since it scrolls the rest into view) or past the screen, a tab row wider than its container, and
// characters that no face of the font draws, also in texts drawn straight on the canvas. Rectangles are compared on the canvas (the base
// screen area), so a scaled or moved window is checked where it shows.
class TextFitAudit {
public:
    // Rounding slack, in canvas pixels.
    static constexpr double kSlack = 0.5;

    struct Problem {
        std::string path;  // the node's path
        std::string text;  // the text as shown
        std::string what;  // what is wrong, with the sizes
    };

    // Every problem under `root` (itself included) on a screen of `screen` (canvas coordinates).
    static std::vector<Problem> check(const Node& root, const Rect2& screen);
    // One line per problem, for a test's failure message.
    static std::string describe(const std::vector<Problem>& problems);
};

}  // namespace qm
