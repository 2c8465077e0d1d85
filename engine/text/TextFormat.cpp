/*
 * Fills placeholders in one pass over the text, copying everything else through, with each value
 * carrying both its full and its whole-number wording.
 */
#include "engine/text/TextFormat.h"

#include <cmath>

#include "engine/core/NumberText.h"

namespace qm {

// The fraction is cut toward zero, so -2.7 has the whole part -2; infinities and NaN have none and
// keep their full text.
FormatArg::FormatArg(double value) : text(number_to_text(value)) {
    whole = std::isfinite(value) ? number_to_text(std::trunc(value)) : text;
}

std::string TextFormat::format(std::string_view text, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(text.size());
    // Only "%" placeholders advance this, so "%s {0} %s" with the values a and b gives "a a b".
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size()) {
            const char kind = text[i + 1];
            if (kind == '%') {
                out.push_back('%');
                ++i;
                continue;
            }
            if ((kind == 's' || kind == 'd' || kind == 'i') && next < args.size()) {
                const FormatArg& arg = args[next++];
                out += kind == 's' ? arg.text : arg.whole;
                ++i;
                continue;
            }
        } else if (c == '{') {
            size_t j = i + 1;
            size_t index = 0;
            // Takes at most three digits, which keeps the index below 1000: "{12}" is value 12,
            // while "{1234}" stops before the 4, finds no brace there and stays as written.
            while (j < text.size() && j - i <= 3 && text[j] >= '0' && text[j] <= '9') {
                index = index * 10 + static_cast<size_t>(text[j] - '0');
                ++j;
            }
            if (j > i + 1 && j < text.size() && text[j] == '}' && index < args.size()) {
                out += args[index].text;
                i = j;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace qm
