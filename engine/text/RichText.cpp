/*
 * Scans bracket markup once, left to right, into coloured and linked spans. Open colours and links
 * sit on two separate stacks; plain characters gather in a buffer, which becomes a span styled by
 * the tops of both stacks before either changes and once more at the end. Stripping runs the same
 * parse, so both agree on what counts as a tag.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>

namespace qm {

namespace {

constexpr std::array<std::string_view, 5> kDroppedTags = {"b", "i", "u", "center", "right"};

bool is_dropped(std::string_view tag) {
    // One leading slash is cut so that a single list serves opening and closing tags; the match is
    // case-sensitive, so "[B]" stays text.
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    return std::find(kDroppedTags.begin(), kDroppedTags.end(), tag) != kDroppedTags.end();
}

std::optional<Color> parse_color(std::string_view value) {
    if (!value.empty() && value.front() == '#') return Color::from_html(std::string(value));
    if (auto named = Color::named(std::string(value))) return named;
    return Color::from_html("#" + std::string(value));
}

}  // namespace

std::vector<TextSpan> RichText::parse(std::string_view markup) {
    std::vector<TextSpan> spans;
    std::vector<Color> colors;
    std::vector<std::string> links;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        TextSpan span{std::move(pending), std::nullopt, links.empty() ? "" : links.back()};
        if (!colors.empty()) span.color = colors.back();
        // A piece with the colour and link of the last span joins it: "a[url=x][/url]b" gives one
        // span, "ab".
        if (!spans.empty() && spans.back().color == span.color && spans.back().link == span.link) {
            spans.back().text += span.text;
        } else {
            spans.push_back(std::move(span));
        }
        pending.clear();
    };
    size_t i = 0;
    while (i < markup.size()) {
        const size_t close = markup[i] == '[' ? markup.find(']', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            pending.push_back(markup[i++]);
            continue;
        }
        const std::string_view tag = markup.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag == "lb" || tag == "rb") {
            pending.push_back(tag == "lb" ? '[' : ']');
        } else if (tag.substr(0, 6) == "color=") {
            const auto color = parse_color(tag.substr(6));
            known = color.has_value();
            if (known) {
                // The gathered text belongs to the old colour, so it is flushed before the push.
                flush();
                colors.push_back(*color);
            }
        } else if (tag == "/color" && !colors.empty()) {
            flush();
            colors.pop_back();
        } else if (tag.substr(0, 4) == "url=" && tag.size() > 4) {
            flush();
            links.emplace_back(tag.substr(4));
        } else if (tag == "/url" && !links.empty()) {
            flush();
            links.pop_back();
        } else {
            known = is_dropped(tag);
        }
        if (!known) {
            // Only the bracket becomes text and the scan resumes right after it, so a tag further
            // in still counts: "[x[b]" first reads as the tag "x[b", then gives "[x".
            pending.push_back(markup[i++]);
            continue;
        }
        i = close + 1;
    }
    flush();
    return spans;
}

std::string RichText::strip(std::string_view markup) {
    std::string out;
    for (const TextSpan& span : parse(markup)) out += span.text;
    return out;
}

}  // namespace qm
