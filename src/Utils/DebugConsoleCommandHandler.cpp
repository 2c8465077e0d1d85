/*
 * Turns a command name and its arguments into an action on the game and a reply for the console to
 * print. run finds the name in the table, asks missing whether the needed part of the game is
 * there, checks the argument count and then calls the command's method, which reads the values
 * itself. The methods reach the game through systems_, except that a new world is asked for by the
 * console's generate_world signal. Skipping days goes on in a coroutine after its reply has been
 * given.
 */
#include "Utils/DebugConsoleCommandHandler.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "Utils/DebugConsole.h"
#include "Utils/DebugConsoleSystems.h"
#include "engine/core/Await.h"
#include "engine/core/Random.h"

namespace qm {

namespace {

using Handler = DebugConsoleCommandHandler;

// A whole number written exactly (an optional minus and digits), within lo to hi.
std::optional<int64_t> whole(const std::string& text, int64_t lo, int64_t hi) {
    int64_t out = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character it cannot use, so "12x" leaves ptr short of the end
    // and is refused, as is a number too large for 64 bits. It takes neither a leading space nor a
    // plus sign.
    if (text.empty() || ec != std::errc() || ptr != end || out < lo || out > hi) return std::nullopt;
    return out;
}

// A finite number written exactly.
std::optional<double> real(const std::string& text) {
    double out = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars also accepts "inf" and "nan", so the finite check is needed: a NaN would pass
    // range checks of the form "refuse if above the limit". Exponents are allowed, so "1e3" reads
    // as 1000.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(out)) return std::nullopt;
    return out;
}

// A number as the console shows it: whole numbers without a fraction, others as short as
// they read back.
std::string number(double v) {
    // The bound keeps the cast within int64_t and sends infinity to the other branch. 3.0 gives
    // "3" and 2.5 gives "2.5".
    if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<int64_t>(v));
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("?");
}

std::string two_digits(int v) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", v);
    return buffer;
}

std::string colored(const char* color, const std::string& text) {
    return std::string("[color=") + color + "]" + text + "[/color]";
}

std::string refused(const std::string& name, const std::string& argument) {
    return Handler::error(name + " invalid argument: " + Handler::escape(argument));
}

}  // namespace

DebugConsoleCommandHandler::DebugConsoleCommandHandler(DebugConsole& console, std::unique_ptr<DebugConsoleSystems> systems)
    : Node("CommandHandler"), console_(console), systems_(std::move(systems)) {}

DebugConsoleCommandHandler::~DebugConsoleCommandHandler() = default;

// The table is built on the first call and then shared. Its order is the order of the help list
// and of tab completion. Names are also written out in missing and in the console's quick buttons,
// so a renamed command has to change there too.
const std::vector<Handler::Command>& DebugConsoleCommandHandler::commands() {
    static const std::vector<Command> table = {
        {"add_item", ": [color=#5cdbd3]item_id count[/color]: Add item(s) to player inventory", ArgRule::AtLeastOne,
         &Handler::add_item},
        {"get_player_position", ": Get current player position", ArgRule::Ignored, &Handler::get_player_position},
        {"set_player_position", " [color=#5cdbd3]pos_x pos_y[/color]: Set current player position", ArgRule::ExactlyTwo,
         &Handler::set_player_position},
        {"stats", " Get player stats", ArgRule::Ignored, &Handler::stats},
        {"get_current_time", ": Display current time", ArgRule::Ignored, &Handler::get_current_time},
        {"set_current_time", " [color=#5cdbd3]hrs[/color]: Set current time in hours", ArgRule::ExactlyOne,
         &Handler::set_current_time},
        {"set_time_scale", " [color=#5cdbd3]f_num[/color]: Set current time scale", ArgRule::ExactlyOne,
         &Handler::set_time_scale},
        {"skip_days", " [color=#5cdbd3]days[/color]: Skip amount of days", ArgRule::ExactlyOne, &Handler::skip_days},
        {"generate_world", " [color=#5cdbd3]seed width height[/color]: Generate new world with given seed",
         ArgRule::Optional, &Handler::generate_world},
        {"launch_minigame_1", ": Launches save the farm minigame", ArgRule::Ignored, &Handler::launch_minigame_1},
        {"save_state", ": Save game state", ArgRule::Ignored, &Handler::save_state},
        {"exit", ": Close console", ArgRule::Ignored, &Handler::exit},
        {"help", ": Display help", ArgRule::Ignored, &Handler::help},
    };
    return table;
}

std::string DebugConsoleCommandHandler::error(const std::string& text) { return colored(kErrorColor, text); }

std::string DebugConsoleCommandHandler::value(const std::string& text) { return colored(kValueColor, text); }

// "[b]" becomes "[lb]b[rb]", which the label shows as the typed brackets. It works in one pass, so
// the brackets it inserts are not escaped again.
std::string DebugConsoleCommandHandler::escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '[') out += "[lb]";
        else if (c == ']') out += "[rb]";
        else out += c;
    }
    return out;
}

// Gives the refusal line for the first part of the game that a command lacks, or nothing when it
// can run. The command methods call systems_ without checking again, so a new command that needs a
// part of the game needs a branch here. Names without a branch, such as help and exit, can run at
// any time.
std::optional<std::string> DebugConsoleCommandHandler::missing(const std::string& name) const {
    const DebugConsoleSystems& s = *systems_;
    const char* thing = nullptr;
    if (name == "add_item") thing = !s.has_player() ? "player" : !s.has_inventory() ? "inventory" : nullptr;
    else if (name == "get_player_position" || name == "set_player_position") thing = !s.has_player() ? "player" : nullptr;
    else if (name == "stats") thing = !s.has_player_stats() ? "player stats" : !s.has_story() ? "story" : nullptr;
    else if (name == "set_time_scale") thing = !s.has_clock_speed() ? "clock speed" : nullptr;
    else if (name == "skip_days") thing = !s.has_day_steps() ? "day steps" : nullptr;
    else if (name == "generate_world") thing = console_.generate_world.connection_count() == 0 ? "world builder" : nullptr;
    else if (name == "launch_minigame_1") thing = !s.has_minigame() ? "minigame" : nullptr;
    else if (name == "save_state") thing = !s.is_home_island_ready() ? "home island" : nullptr;
    if (!thing) return std::nullopt;
    return error(name + ": no " + thing);
}

// An empty result means only that the name is unknown; a refused command still gives a reply, with
// the reason in it. The missing part is reported before a wrong count, so add_item without a
// player says so even when it has no arguments.
std::optional<ConsoleReply> DebugConsoleCommandHandler::run(const std::string& name, const Args& args) {
    for (const Command& command : commands()) {
        if (name != command.name) continue;
        if (std::optional<std::string> line = missing(name)) return ConsoleReply{*line};
        const size_t n = args.size();
        // Ignored and Optional commands pass with any number of arguments; generate_world, the
        // Optional one, checks its own count.
        const bool counted = (command.rule == ArgRule::AtLeastOne && n < 1) ||
                             (command.rule == ArgRule::ExactlyOne && n != 1) ||
                             (command.rule == ArgRule::ExactlyTwo && n != 2);
        if (counted) {
            const char* expected = command.rule == ArgRule::AtLeastOne ? "at least 1"
                                   : command.rule == ArgRule::ExactlyTwo ? "2"
                                                                           : "1";
            return ConsoleReply{error(name + " invalid arguments, expected " + expected)};
        }
        return (this->*command.run)(args);
    }
    return std::nullopt;
}

ConsoleReply DebugConsoleCommandHandler::add_item(const Args& args) {
    // The count may be left out and is then 1. Words after the second are not read.
    int64_t count = 1;
    if (args.size() > 1) {
        const auto read = whole(args[1], 1, kMaxItemCount);
        if (!read) return {refused("add_item", args[1])};
        count = *read;
    }
    // The item id goes to the game as typed; only the copy in the reply is escaped.
    systems_->item_get(args[0], static_cast<int>(count));
    return {"Added " + value(std::to_string(count)) + " item(s): " + value(escape(args[0]))};
}

ConsoleReply DebugConsoleCommandHandler::get_player_position(const Args&) {
    const Vector2 p = systems_->player_position();
    return {"Player position is: " + value("(" + number(p.x) + ", " + number(p.y) + ")")};
}

ConsoleReply DebugConsoleCommandHandler::set_player_position(const Args& args) {
    double xy[2] = {0.0, 0.0};
    // Both coordinates are read before the player moves, so a bad second one leaves the position
    // as it was.
    for (size_t i = 0; i < 2; ++i) {
        const auto read = real(args[i]);
        if (!read || std::fabs(*read) > kMaxPosition) return {refused("set_player_position", args[i])};
        xy[i] = *read;
    }
    const Vector2 p{xy[0], xy[1]};
    systems_->set_player_position(p);
    return {"Set player position to: " + value("(" + number(p.x) + ", " + number(p.y) + ")")};
}

ConsoleReply DebugConsoleCommandHandler::stats(const Args&) {
    const DebugConsoleSystems& s = *systems_;
    std::string text = "Player Stats:\n";
    text += "Stamina: " + colored("#f4ffb8", number(s.stamina())) + "/" + colored("#bae637", number(s.max_stamina())) + "\n";
    text += "Coins: " + colored("#ffc53d", number(s.coins()));
    // The labels are matched to experiences() by index, so both must keep the same order and
    // length.
    const char* skills[] = {"Farming: ", "Mining: ", "Foraging: ", "Crafting: ", "Fishing: "};
    const std::array<double, 5> exps = s.experiences();
    for (size_t i = 0; i < exps.size(); ++i) text += std::string("\n") + skills[i] + colored("#577297", number(exps[i]));
    return {text};
}

ConsoleReply DebugConsoleCommandHandler::get_current_time(const Args&) {
    const double hour = systems_->day_position();
    const double whole_hours = std::floor(hour);
    // The fraction of the hour becomes minutes, rounded down: 13.75 shows as "13 : 45".
    const int minutes = static_cast<int>((hour - whole_hours) * 60.0);
    return {"Current time is " + value(two_digits(static_cast<int>(whole_hours)) + " : " + two_digits(minutes))};
}

ConsoleReply DebugConsoleCommandHandler::set_current_time(const Args& args) {
    const auto hour = real(args[0]);
    // The hour runs from 0 up to but not including 24, so midnight is entered as 0.
    if (!hour || *hour < 0.0 || *hour >= 24.0) return {refused("set_current_time", args[0])};
    systems_->set_day_position(*hour);
    return {"Set current time to " + value(two_digits(static_cast<int>(*hour)) + " : 00")};
}

ConsoleReply DebugConsoleCommandHandler::set_time_scale(const Args& args) {
    const auto scale = real(args[0]);
    // Zero is refused, so a near stop needs a small scale such as the quick button's 0.001. The
    // reply rounds to two places and shows that as 0.00, while the game gets the exact value.
    if (!scale || *scale <= 0.0 || *scale > kMaxTimeScale) return {refused("set_time_scale", args[0])};
    systems_->set_time_scale(*scale);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", *scale);
    return {"Set current time scale to " + value(buffer)};
}

ConsoleReply DebugConsoleCommandHandler::skip_days(const Args& args) {
    const auto days = whole(args[0], 1, kMaxSkipDays);
    if (!days) return {refused("skip_days", args[0])};
    // The reply does not wait for the days, which run one after another with a pause of
    // kSkipDaySeconds between them.
    days_task_ = run_days(static_cast<int>(*days));
    return {"Skipped " + value(std::to_string(*days)) + " days"};
}

Task DebugConsoleCommandHandler::run_days(int days) {
    days_left_ = days;
    // Closing the console ends the run: the days already run stay, and the game is left as
    // the close leaves it.
    while (days_left_ > 0 && console_.active) {
        // The open console keeps the game paused, so the pause is lifted for the day's end and the
        // wait after it, then set again before the next round.
        systems_->set_game_paused(false);
        systems_->run_day_end_and_wake_up();
        --days_left_;
        co_await wait_seconds(this, kSkipDaySeconds);
        // The console may have closed during the wait. Pausing the game then would leave it
        // stopped with no console open to release it.
        if (!console_.active) break;
        systems_->set_game_paused(true);
    }
    days_left_ = 0;
}

ConsoleReply DebugConsoleCommandHandler::generate_world(const Args& args) {
    const int64_t max_seed = std::numeric_limits<int64_t>::max();
    // Two 32-bit draws fill 64 bits, and the shift drops one, so the seed is never negative and
    // fits the range accepted for a typed one. The draw is made even when a typed seed replaces
    // it.
    int64_t seed = static_cast<int64_t>(((uint64_t{Random::global().randi()} << 32) | Random::global().randi()) >> 1);
    int64_t side[2] = {kDefaultWorldSide, kDefaultWorldSide};
    if (args.size() > 3) return {refused("generate_world", args[3])};
    if (!args.empty()) {
        const auto read = whole(args[0], 0, max_seed);
        if (!read) return {refused("generate_world", args[0])};
        seed = *read;
    }
    // Argument 1 is the width and goes to side[0], argument 2 is the height and goes to side[1].
    // With only a width given, the height keeps its default.
    for (size_t i = 1; i < args.size(); ++i) {
        const auto read = whole(args[i], kMinWorldSide, kMaxWorldSide);
        if (!read) return {refused("generate_world", args[i])};
        side[i - 1] = *read;
    }
    // All arguments have been read by now, so a refused one changes neither the pause nor the
    // world.
    systems_->set_game_paused(false);
    console_.generate_world.emit(seed, static_cast<int>(side[0]), static_cast<int>(side[1]));
    return {"Generated new " + value(std::to_string(side[0]) + "x" + std::to_string(side[1])) + " world with seed " +
            value(std::to_string(seed))};
}

ConsoleReply DebugConsoleCommandHandler::launch_minigame_1(const Args&) {
    systems_->launch_minigame();
    return {"Minigame 1 launched", true};
}

ConsoleReply DebugConsoleCommandHandler::save_state(const Args&) {
    if (!systems_->save_game()) return {error("save_state: the game was not saved")};
    return {"Game saved"};
}

// The empty text keeps run_line from printing a line, and the flag makes it close the console.
ConsoleReply DebugConsoleCommandHandler::exit(const Args&) { return {"", true}; }

ConsoleReply DebugConsoleCommandHandler::help(const Args&) {
    std::string text = "List of commands:";
    // The help texts carry their own colour tags, so they go in without escaping.
    for (const Command& command : commands()) text += std::string("\n    • ") + value(command.name) + command.help;
    return {text};
}

}  // namespace qm
