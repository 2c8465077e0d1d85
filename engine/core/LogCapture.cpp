/*
 * Copies each logged line, without its level, instead of passing it on.
 */
#include "engine/core/LogCapture.h"

namespace qm {

LogCapture::LogCapture() {
    previous_ = Log::set_sink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

// Overlapping captures must end in reverse order, as each restores the sink it found.
LogCapture::~LogCapture() { Log::set_sink(previous_); }

bool LogCapture::contains(const std::string& text) const {
    for (const auto& l : lines_) {
        if (l.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace qm
