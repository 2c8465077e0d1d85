/*
 * Hands every line to one replaceable sink, which starts out writing Info to standard output and
 * the other levels to standard error.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace qm {

namespace {
void default_sink(LogLevel level, std::string_view line) {
    FILE* out = level == LogLevel::Info ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    if (level != LogLevel::Info) std::fflush(out);
}
Log::Sink& sink() {
    static Log::Sink s = default_sink;
    return s;
}
}  // namespace

void Log::write(LogLevel level, std::string_view line) {
    if (sink()) sink()(level, line);
}

Log::Sink Log::set_sink(Sink s) {
    Sink old = std::move(sink());
    // An empty sink puts the default back, so write finds one to call.
    sink() = s ? std::move(s) : Sink(default_sink);
    return old;
}

}  // namespace qm
