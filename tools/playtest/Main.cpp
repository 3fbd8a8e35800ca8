#include <fmt/core.h>

#include <charconv>
#include <iostream>
#include <span>

#include "playtest/Playtest.h"

namespace Korvane::Runvale {
namespace {

constexpr std::string_view Usage = "usage: playtest [--seed N] [--assets DIR]";

struct Arguments {
    std::uint64_t seed = 0;
    std::filesystem::path assetsFolder = Application::AssetsFolder();
};

std::uint64_t ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [stop, failure] = std::from_chars(text.begin(), text.end(), seed);
    if (failure != std::errc() || stop != text.end()) throw std::invalid_argument(std::string(Usage));
    return seed;
}

Arguments ParseArguments(std::span<char*> words) {
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string_view option = *word;
        const bool hasValue = word + 1 != words.end();
        if (option == "--seed" && hasValue) {
            arguments.seed = ParseSeed(*++word);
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
    Playtest playtest(assets, {.world = {.seed = arguments.seed}, .device = DeviceOptions::FromEnvironment()});
    for (std::string line; std::getline(std::cin, line);) std::cout << playtest.Answer(line) << std::endl;
}

}  // namespace
}  // namespace Korvane::Runvale

int main(int count, char** words) {
    using namespace Korvane::Runvale;
    try {
        Run(ParseArguments({words + 1, words + count}));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
