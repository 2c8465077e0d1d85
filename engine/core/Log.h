#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace qm {

enum class LogLevel { Info, Warning, Error };

// The printed lines of the game. Everything goes through one sink so tests can read it
// and the developer console can mirror it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void print(std::string_view line) { write(LogLevel::Info, line); }
    static void warning(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }
    static void write(LogLevel level, std::string_view line);

    // Replaces the sink (standard output and error by default); returns the old one.
    static Sink set_sink(Sink sink);
};

}  // namespace qm
