/*
 * Runs the game as a program that reads commands from standard input and writes one answer for
 * each. The options are parsed first, then the assets are loaded and the playtest is built from
 * both. Bad options and other exceptions that get this far end the program with a message on the
 * error stream, which keeps standard output for the answers.
 */
#include <fmt/core.h>

#include <charconv>
#include <iostream>
#include <span>

#include "playtest/Playtest.h"

namespace Korvane::Runvale {
namespace {

constexpr std::string_view Usage = "usage: playtest [--seed N] [--draw] [--size WIDTHxHEIGHT] [--assets DIR]";

// The values here hold for the options that are not given.
struct Arguments {
    std::uint64_t seed = 0;
    bool draw = false;
    Screen screen;
    std::filesystem::path assetsFolder = Application::AssetsFolder();
};

template <class Number>
Number Parse(std::string_view text, Number least) {
    Number number = 0;
    const auto [stop, failure] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be a number: "12a" stops early, empty text fails, and a minus sign is
    // refused for an unsigned seed.
    if (failure != std::errc() || stop != text.end() || number < least) throw std::invalid_argument(std::string(Usage));
    return number;
}

Screen ParseSize(std::string_view text) {
    // Splits at the first "x": "720x1280" gives 720 and 1280. A second "x" stays in the height and
    // fails there, and the least value of 1 refuses a side of 0.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) throw std::invalid_argument(std::string(Usage));
    return {Parse(text.substr(0, cross), 1), Parse(text.substr(cross + 1), 1)};
}

Arguments ParseArguments(std::span<char*> words) {
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string_view option = *word;
        // An option that needs a value but comes last matches none of the branches with `hasValue`
        // and ends in the usage message.
        const bool hasValue = word + 1 != words.end();
        if (option == "--seed" && hasValue) {
            // The increment steps over the value, so the loop does not take it for an option. If
            // an option is repeated, the last one counts.
            arguments.seed = Parse<std::uint64_t>(*++word, 0);
        } else if (option == "--draw") {
            arguments.draw = true;
        } else if (option == "--size" && hasValue) {
            arguments.screen = ParseSize(*++word);
        } else if (option == "--assets" && hasValue) {
            arguments.assetsFolder = *++word;
        } else {
            throw std::invalid_argument(std::string(Usage));
        }
    }
    return arguments;
}

void Run(const Arguments& arguments) {
    const Documents assets = Documents::FromFolder(arguments.assetsFolder);
    Playtest playtest(
        assets,
        {.world = {.seed = arguments.seed}, .device = DeviceOptions::FromEnvironment(), .screen = arguments.screen});
    if (arguments.draw) playtest.DrawEveryFrame();
    // `endl` flushes each answer, so a program at the other end of a pipe can read it before it
    // sends the next command. The loop ends with the input.
    for (std::string line; std::getline(std::cin, line);) std::cout << playtest.Answer(line) << std::endl;
}

}  // namespace
}  // namespace Korvane::Runvale

int main(int count, char** words) {
    using namespace Korvane::Runvale;
    try {
        // Leaves out the first word, the program's name.
        Run(ParseArguments({words + 1, words + count}));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
