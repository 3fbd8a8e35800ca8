/*
 * Turns a line of text into an action on the game. The first word picks an entry from a table, and
 * that entry's function gets the trimmed rest of the line. Bad input ends in a CommandError, which
 * the playtest reports in its answer before it goes on with the next line.
 */
#include "playtest/Commands.h"

#include <fmt/core.h>

#include <charconv>

#include "playtest/Gestures.h"
#include "playtest/Playtest.h"
#include "playtest/autopilot/Autopilot.h"

namespace Korvane::Runvale {
namespace {

struct Command {
    std::string_view name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*run)(Playtest& playtest, std::string_view argument);
};

void Shoot(Playtest& playtest, std::string_view file) {
    if (file.empty()) throw CommandError("expected the name of a file");
    try {
        playtest.Screenshot().SavePng(file);
    } catch (const std::runtime_error& failure) {
        // Playtest::Answer catches CommandError and nothing else, so a failure to save has to be
        // passed on as one to reach the answer.
        throw CommandError(failure.what());
    }
}

/// A command that starts a gesture and lasts until the game has seen all of it.
template <auto Start>
void Gesture(Playtest& playtest, std::string_view argument) {
    // Decided at compile time by what Start accepts. For a start without a parameter the argument
    // is ignored: "tap 5" does the same as "tap".
    if constexpr (std::is_invocable_v<decltype(Start), std::string_view>) {
        Start(argument);
    } else {
        Start();
    }
    FinishGestures(playtest);
}

void StartNamedSwipe(std::string_view direction) {
    StartSwipe(ParseDirection(direction));
}

constexpr Command Commands[] = {
    {"auto", [](Playtest& playtest, std::string_view frames) { PlayAutomatically(playtest, ParseCount(frames)); }},
    {"shot", Shoot},
    {"step", [](Playtest& playtest, std::string_view frames) { playtest.Step(ParseCount(frames)); }},
    {"tap", Gesture<StartTap>},
    {"swipe", Gesture<StartNamedSwipe>},
    {"press", Gesture<StartPress>},
    {"back", Gesture<StartBack>},
    {"monkey", [](Playtest& playtest, std::string_view frames) { Monkey(playtest, ParseCount(frames)); }},
};

constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // For blank text the search finds nothing and `min` turns that into the full length. The next
    // line then adds 1 to npos, which wraps to 0, and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

}  // namespace

void RunCommand(Playtest& playtest, std::string_view line) {
    line = Trimmed(line);
    // "step 5" gives "step" and leaves " 5". Without a blank the whole line is the name; an empty
    // line gives an empty name, which is unknown.
    const std::string_view name = line.substr(0, line.find_first_of(Blanks));
    const auto command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands)) throw CommandError(fmt::format("unknown command '{}'", name));
    command->run(playtest, Trimmed(line.substr(name.size())));
}

int ParseCount(std::string_view text) {
    int count = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, count);
    // `stop` catches trailing text such as "5x". Empty text and numbers too large for an int set
    // `failure`.
    if (failure != std::errc() || stop != end || count < 0) {
        throw CommandError(fmt::format("expected a whole number, found '{}'", text));
    }
    return count;
}

}  // namespace Korvane::Runvale
