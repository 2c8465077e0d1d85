#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// One value put into a text: words as they are, numbers in their shortest form.
struct FormatArg {
    FormatArg(std::string value) : text(std::move(value)), whole(text) {}  // NOLINT: values convert implicitly
    FormatArg(const char* value) : text(value ? value : ""), whole(text) {}  // NOLINT
    FormatArg(std::string_view value) : text(value), whole(text) {}  // NOLINT
    FormatArg(int value) : text(std::to_string(value)), whole(text) {}  // NOLINT
    FormatArg(long value) : text(std::to_string(value)), whole(text) {}  // NOLINT
    FormatArg(long long value) : text(std::to_string(value)), whole(text) {}  // NOLINT
    FormatArg(double value);  // NOLINT

    std::string text;
    // What "%d" shows: a number's whole part, a word as it is.
    std::string whole;
};

// Fills the placeholders of a (translated) text: "%s" takes the next value as it is, "%d" and
// "%i" its whole part, "%%" is a percent sign, "{0}", "{1}"... the value of that number. The
// text is read once, left to right: what a value brings is never read as placeholders, a
// placeholder without its value stays as written, and nothing else is special, so a
// translator's text can never make the program read or write anything but the given values.
class TextFormat {
public:
    static std::string format(std::string_view text, const std::vector<FormatArg>& args);
};

}  // namespace qm
