/*
 * Compiles the text of one pixel-map source into Sheets. parse walks the lines once with a cursor,
 * at, shared by the main loop and read_rows, so the pixel rows after a "part" or "frame" are
 * consumed before the next word is looked for. Frames gather in a map for the current sheet and
 * are laid onto the sheet's picture when the next "sheet" word or the end of the text closes it.
 * References only reach backwards: a part or frame must be made before it is named. Finished
 * sheets wait in a local list and join sheets_ only once the whole source has parsed.
 */
#include "tools/art/PixelMapParser.h"

#include <optional>
#include <sstream>

#include "tools/art/TileSetDescriptor.h"

namespace qm::art {

namespace {

// Trailing blanks and carriage returns are dropped so that Windows line ends do not count in a
// row's width. For the same reason a space cannot serve as the last pixel of a row.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string t;
    while (in >> t) out.push_back(t);
    return out;
}

// The whole string must be a number: for "12px" stoi stops after 2 of 4 characters, so the result
// is false. stoi throws when there are no digits or the value does not fit an int. out may have
// been written even when the result is false.
bool parse_int(const std::string& s, int& out) {
    if (s.empty()) return false;
    size_t used = 0;
    try {
        out = std::stoi(s, &used);
    } catch (...) {
        return false;
    }
    return used == s.size();
}

// "48x32" into 48 and 32, both at least 1.
bool parse_size(const std::string& s, int& w, int& h) {
    // Splits at the first 'x', so "48x32x2" fails because "32x2" is no integer. The upper limit of
    // 4096 keeps a typing error from asking for a huge picture.
    const auto x = s.find('x');
    return x != std::string::npos && parse_int(s.substr(0, x), w) && parse_int(s.substr(x + 1), h) &&
           w > 0 && h > 0 && w <= 4096 && h <= 4096;
}

}  // namespace

// Parts are cleared here and not between sheets, so the sheets of one source share them but a
// later source starts with none. On failure sheets_ is left as it was.
bool PixelMapParser::parse(const std::string& text, const std::string& source_name) {
    error_.clear();
    parts_.clear();
    const auto lines = split_lines(text);
    std::vector<Sheet> made;
    std::map<int, Image> frames;
    bool in_sheet = false;
    size_t at = 0;
    int line_number = 0;

    // Returns false so that a caller can report and leave in one statement. The message uses
    // line_number, which must therefore be up to date before the call.
    auto fail = [&](const std::string& why) {
        error_ = source_name + ":" + std::to_string(line_number) + ": " + why;
        return false;
    };

    // Reads h rows of w characters that follow the current line.
    auto read_rows = [&](int w, int h, Image& out) {
        // Rows are taken raw: a blank line or one starting with '#' counts as a row here, not as a
        // gap or comment.
        out = Image(w, h);
        for (int y = 0; y < h; ++y) {
            if (at >= lines.size()) {
                line_number = static_cast<int>(lines.size());
                return fail("the file ends after " + std::to_string(y) + " of " + std::to_string(h) +
                            " rows");
            }
            const std::string& row = lines[at++];
            // at has already moved past the row, so its value is the row's number counted from 1.
            line_number = static_cast<int>(at);
            if (static_cast<int>(row.size()) != w)
                return fail("the row has " + std::to_string(row.size()) + " characters, it must have " +
                            std::to_string(w));
            for (int x = 0; x < w; ++x) {
                const auto c = palette_.color(row[static_cast<size_t>(x)]);
                if (!c) return fail(std::string("'") + row[static_cast<size_t>(x)] + "' is not in the palette");
                out.set(x, y, *c);
            }
        }
        return true;
    };

    // Remembered until the sheet is closed, because the plain descriptor needs the number of
    // frames, which is known only then.
    std::string tileset;
    // Runs at each "sheet" word and once after the last line; before the first sheet there is
    // nothing to close. Faults found here carry the number of the line that closed the sheet.
    // Clearing frames and tileset keeps them from leaking into the next sheet.
    auto finish_sheet = [&]() {
        if (!in_sheet) return true;
        Sheet& sheet = made.back();
        if (frames.empty()) return fail("the sheet '" + sheet.path + "' has no frames");
        if (!tileset.empty()) {
            if (sheet.frame_width != sheet.frame_height)
                return fail("the tile set '" + sheet.path + "' needs square frames");
            sheet.descriptor = tileset == "side16" ? TileSetDescriptor::side16(sheet)
                                                   : TileSetDescriptor::plain(sheet, static_cast<int>(frames.size()));
            tileset.clear();
        }
        sheet.image = Image(sheet.columns * sheet.frame_width, sheet.rows * sheet.frame_height);
        // Frame indices run along the rows: with 4 columns of 48 x 48 frames, index 5 is column 1,
        // row 1 and lands at 48, 48. Cells without a frame keep the pixels of the new Image.
        for (const auto& [index, image] : frames)
            sheet.image.blit(image, (index % sheet.columns) * sheet.frame_width,
                             (index / sheet.columns) * sheet.frame_height);
        frames.clear();
        in_sheet = false;
        return true;
    };

    // Resolves "frame:N", "part:NAME" or a bare part name, and sets the error itself when nothing
    // matches. out receives a copy, so later operations do not alter the source. Frames are found
    // only within the current sheet.
    auto lookup = [&](const std::string& name, Image& out) {
        if (name.rfind("frame:", 0) == 0) {
            int index = 0;
            if (!parse_int(name.substr(6), index) || !frames.count(index))
                return fail("'" + name + "' names no frame made above");
            out = frames[index];
            return true;
        }
        const auto key = name.rfind("part:", 0) == 0 ? name.substr(5) : name;
        const auto found = parts_.find(key);
        if (found == parts_.end()) return fail("no part named '" + key + "'");
        out = found->second;
        return true;
    };

    while (at < lines.size()) {
        const std::string& line = lines[at++];
        line_number = static_cast<int>(at);
        // Trailing blanks are already gone, so a line of spaces is empty here and t[0] is not read
        // for it.
        if (line.empty() || line[0] == '#') continue;
        const auto t = tokens(line);
        const std::string& word = t[0];
        if (word == "sheet") {
            // Closes the previous sheet before made grows, since finish_sheet works on
            // made.back().
            if (!finish_sheet()) return false;
            if (t.size() != 2) return fail("expected \"sheet PATH\"");
            if (t[1].find("..") != std::string::npos || t[1][0] == '/')
                return fail("the sheet path must stay inside assets/");
            made.push_back({});
            made.back().path = t[1];
            in_sheet = true;
        } else if (word == "frame_size" || word == "grid") {
            if (!in_sheet) return fail("'" + word + "' before any sheet");
            Sheet& sheet = made.back();
            int a = 0, b = 0;
            if (t.size() != 2 || !parse_size(t[1], a, b)) return fail("expected \"" + word + " WxH\"");
            // Frames already read have the old size and were checked against the old grid, so
            // neither may change after them.
            if (!frames.empty()) return fail("'" + word + "' must come before the frames");
            if (word == "frame_size") {
                sheet.frame_width = a;
                sheet.frame_height = b;
            } else {
                sheet.columns = a;
                sheet.rows = b;
            }
        } else if (word == "tileset") {
            if (!in_sheet) return fail("'tileset' before any sheet");
            if (t.size() != 2 || (t[1] != "plain" && t[1] != "side16"))
                return fail("expected \"tileset plain\" or \"tileset side16\"");
            tileset = t[1];
        } else if (word == "part") {
            // No sheet is needed yet, so parts may stand at the top of the source.
            int w = 0, h = 0;
            if (t.size() != 3 || !parse_size(t[2], w, h)) return fail("expected \"part NAME WxH\"");
            if (parts_.count(t[1])) return fail("the part '" + t[1] + "' is given twice");
            Image image;
            if (!read_rows(w, h, image)) return false;
            parts_[t[1]] = std::move(image);
        } else if (word == "frame") {
            if (!in_sheet) return fail("a frame before any sheet");
            Sheet& sheet = made.back();
            // A width of 0 marks a sheet whose "frame_size" has not been given.
            if (sheet.frame_width == 0) return fail("a frame before \"frame_size\"");
            int index = 0;
            if (t.size() < 2 || !parse_int(t[1], index)) return fail("expected \"frame INDEX [LABEL]\"");
            if (index < 0 || index >= sheet.columns * sheet.rows)
                return fail("frame " + t[1] + " lies outside the " + std::to_string(sheet.columns) + "x" +
                            std::to_string(sheet.rows) + " grid");
            if (frames.count(index)) return fail("frame " + t[1] + " is given twice");
            // Looks for '=' from the third word on, stepping over a label. In "frame 1 sway = 0
            // shift 1 0" eq becomes 3; in "frame 0 idle" it reaches the end, which means that
            // pixel rows follow. The label is not stored.
            size_t eq = 2;
            while (eq < t.size() && t[eq] != "=") ++eq;
            Image image;
            if (eq >= t.size()) {
                if (t.size() > 3) return fail("a frame label is one word");
                if (!read_rows(sheet.frame_width, sheet.frame_height, image)) return false;
            } else {
                if (eq + 1 >= t.size()) return fail("nothing after '='");
                const std::string& source = t[eq + 1];
                int from = 0;
                // "empty" and plain numbers are tried before part names, so a part called "7" can
                // be a starting picture only as "part:7".
                if (source == "empty") {
                    image = Image(sheet.frame_width, sheet.frame_height);
                } else if (parse_int(source, from)) {
                    if (!frames.count(from)) return fail("frame " + source + " is not made above");
                    image = frames[from];
                } else if (!lookup(source, image)) {
                    return false;
                }
                // Operations apply from left to right, each to the result of the one before, and k
                // advances by the number of words each one uses.
                for (size_t k = eq + 2; k < t.size();) {
                    const std::string& op = t[k];
                    if (op == "mirror" || op == "flip") {
                        // Turned into a fresh picture, because blitting an image onto itself would
                        // read pixels that were already overwritten.
                        Image turned(image.width(), image.height());
                        turned.blit(image, 0, 0, image.width(), image.height(), 0, 0, op == "mirror",
                                    op == "flip");
                        image = std::move(turned);
                        k += 1;
                    } else if (op == "shift") {
                        int dx = 0, dy = 0;
                        if (k + 2 >= t.size() || !parse_int(t[k + 1], dx) || !parse_int(t[k + 2], dy))
                            return fail("expected \"shift DX DY\"");
                        Image moved(image.width(), image.height());
                        moved.blit(image, dx, dy);
                        image = std::move(moved);
                        k += 3;
                    } else if (op == "swap") {
                        if (k + 1 >= t.size() || t[k + 1].size() % 2 != 0)
                            return fail("expected \"swap AB...\" with pairs of characters");
                        const std::string& pairs = t[k + 1];
                        std::vector<std::pair<Rgba, Rgba>> map;
                        for (size_t p = 0; p < pairs.size(); p += 2) {
                            const auto a = palette_.color(pairs[p]);
                            const auto b = palette_.color(pairs[p + 1]);
                            if (!a || !b) return fail("swap '" + pairs.substr(p, 2) + "' is not in the palette");
                            map.emplace_back(*a, *b);
                        }
                        // Colours are read from image and written to swapped, so pairs do not
                        // chain: "abbc" turns a into b and b into c, but no a ends up as c. "abba"
                        // exchanges the two. If a colour is the source of several pairs, the last
                        // one wins.
                        Image swapped = image;
                        for (int y = 0; y < image.height(); ++y)
                            for (int x = 0; x < image.width(); ++x) {
                                const Rgba c = image.get(x, y);
                                for (const auto& [a, b] : map)
                                    if (c == a) swapped.set(x, y, b);
                            }
                        image = std::move(swapped);
                        k += 2;
                    } else if (op == "stamp" || op == "mstamp") {
                        int x = 0, y = 0;
                        if (k + 3 >= t.size() || !parse_int(t[k + 2], x) || !parse_int(t[k + 3], y))
                            return fail("expected \"" + op + " NAME X Y\"");
                        Image piece;
                        if (!lookup(t[k + 1], piece)) return false;
                        // Only the piece is mirrored by "mstamp", not the picture under it.
                        image.blit(piece, 0, 0, piece.width(), piece.height(), x, y, op == "mstamp");
                        k += 4;
                    } else {
                        return fail("unknown operation '" + op + "'");
                    }
                }
                // A part used as the starting picture keeps its own size through the operations,
                // so "mirror" on a 5 x 5 part turns it within those 5 pixels. Only now is it
                // placed at the top left of a full frame. To put it elsewhere, start from "empty"
                // and stamp it.
                if (image.width() != sheet.frame_width || image.height() != sheet.frame_height) {
                    Image fitted(sheet.frame_width, sheet.frame_height);
                    fitted.blit(image, 0, 0);
                    image = std::move(fitted);
                }
            }
            // Stored last, so a frame cannot name itself as a source.
            frames[index] = std::move(image);
        } else {
            return fail("unknown word '" + word + "'");
        }
    }
    // The last sheet has no following "sheet" word to close it.
    if (!finish_sheet()) return false;
    if (made.empty()) {
        line_number = 0;
        return fail("no sheet in the file");
    }
    for (auto& sheet : made) sheets_.push_back(std::move(sheet));
    return true;
}

}  // namespace qm::art
