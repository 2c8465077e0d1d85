#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Task.h"

namespace qm {

class DebugConsole;
class DebugConsoleSystems;

// What a command answers: a line to print (empty prints nothing), and whether the console
// closes or the main scene reloads after it.
struct ConsoleReply {
    std::string text;
    bool close = false;
    bool reload = false;
};

// The developer console's commands: one table of name, help text, argument rule and handler.
// Each handler reaches the game through `DebugConsoleSystems`; a command whose system is not
// there prints that in red and does nothing, and every number is read exactly and bounded, so
// a typing slip never stops or floods the game.
class DebugConsoleCommandHandler : public Node {
public:
    using Args = std::vector<std::string>;

    enum class ArgRule { Ignored, AtLeastOne, ExactlyOne, ExactlyTwo, Optional };

    struct Command {
        const char* name;
        const char* help;
        ArgRule rule;
        ConsoleReply (DebugConsoleCommandHandler::*run)(const Args& args);
    };

    static constexpr const char* kValueColor = "#ffd591";
    static constexpr const char* kErrorColor = "#ff7875";
    // Bounds of the arguments.
    static constexpr int kMaxItemCount = 9999;
    static constexpr double kMaxPosition = 100000.0;
    static constexpr double kMaxTimeScale = 24.0;
    static constexpr int kMaxSkipDays = 336;
    // The smallest travel preset and the largest island benchmarked.
    static constexpr int kMinWorldSide = 15;
    static constexpr int kMaxWorldSide = 200;
    static constexpr int kDefaultWorldSide = 20;
    static constexpr double kSkipDaySeconds = 0.1;

    DebugConsoleCommandHandler(DebugConsole& console, std::unique_ptr<DebugConsoleSystems> systems);
    ~DebugConsoleCommandHandler() override;

    // The table, in the order help lists it and completion walks it.
    static const std::vector<Command>& commands();
    // Runs a command of the table; nothing for any other word.
    std::optional<ConsoleReply> run(const std::string& name, const Args& args);

    DebugConsoleSystems& systems() { return *systems_; }
    void set_systems(std::unique_ptr<DebugConsoleSystems> systems) { systems_ = std::move(systems); }
    // Days of a "skip_days" still to run.
    int days_left() const { return days_left_; }

    // "[color=#ff7875]text[/color]".
    static std::string error(const std::string& text);
    static std::string value(const std::string& text);
    // Brackets written so rich text shows them as typed.
    static std::string escape(const std::string& text);

private:
    ConsoleReply add_item(const Args& args);
    ConsoleReply get_player_position(const Args& args);
    ConsoleReply set_player_position(const Args& args);
    ConsoleReply stats(const Args& args);
    ConsoleReply get_current_time(const Args& args);
    ConsoleReply set_current_time(const Args& args);
    ConsoleReply set_time_scale(const Args& args);
    ConsoleReply skip_days(const Args& args);
    ConsoleReply generate_world(const Args& args);
    ConsoleReply launch_minigame_1(const Args& args);
    ConsoleReply save_state(const Args& args);
    ConsoleReply exit(const Args& args);
    ConsoleReply help(const Args& args);

    // The red line of a command whose system is missing, or nothing when all are there.
    std::optional<std::string> missing(const std::string& name) const;
    Task run_days(int days);

    DebugConsole& console_;
    std::unique_ptr<DebugConsoleSystems> systems_;
    Task days_task_;
    int days_left_ = 0;
};

}  // namespace qm
