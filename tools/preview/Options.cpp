/*
 * Turns the command line into the settings that Run and Studio read. Defaults are in place before
 * the constructor's body runs, so arguments override them or add to the lists. An unknown option,
 * or one with no value after it, ends in an exception.
 */
#include "Options.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "app/Application.h"

namespace Korvane::Preview {

Options::Options(std::span<char*> arguments) : assets(Runvale::Application::AssetsFolder()) {
    using Text = const std::string&;
    const std::map<std::string, std::function<void(Text)>> setters{
        {"--out", [&](Text value) { out = value; }},
        {"--assets", [&](Text value) { assets = value; }},
        {"--cell", [&](Text value) { cell = std::stoi(value); }},
        {"--columns", [&](Text value) { columns = std::stoi(value); }},
        {"--yaw", [&](Text value) { yaws.push_back(std::stof(value)); }},
        {"--time", [&](Text value) { times.push_back(std::stof(value)); }},
        {"--state", [&](Text value) { state = value; }},
        {"--pitch", [&](Text value) { pitch = std::stof(value); }},
        {"--span", [&](Text value) { span = std::stof(value); }},
        {"--material", [&](Text value) { material = value; }},
        {"--light", [&](Text value) { light = value; }},
    };
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string argument = arguments[index];
        if (!argument.starts_with("--")) {
            ids.push_back(argument);
        } else if (setters.contains(argument) && index + 1 < arguments.size()) {
            // Takes the next argument without looking at it, so "--yaw -45" works. Text that is no
            // number makes std::stoi or std::stof throw std::invalid_argument too.
            setters.at(argument)(arguments[++index]);
        } else {
            throw std::invalid_argument(argument);
        }
    }
    if (ids.empty() || cell < 1 || columns < 1) throw std::invalid_argument("nothing to draw");
    // Run multiplies the counts of yaws and times, so an empty list would leave no cells.
    if (yaws.empty()) yaws.push_back(0);
    if (times.empty()) times.push_back(0);
}

}  // namespace Korvane::Preview
