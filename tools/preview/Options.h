#pragma once

#include <span>
#include <string>
#include <vector>

namespace Korvane::Preview {

inline constexpr const char* Usage =
    "usage: preview [--out FILE] [--cell PIXELS] [--columns N] [--yaw DEGREES]... [--pitch DEGREES] [--span UNITS]\n"
    "               [--material ID] [--light TEMPLATE] [--state NAME] [--time SECONDS]... [--assets DIR] ID...\n"
    "An ID names a template or a model; one that ends in / stands for all that begin with it.";

struct Options {
    /// Throws `std::invalid_argument`.
    explicit Options(std::span<char*> arguments);

    std::string out = "preview.png";
    std::string assets;
    int cell = 300;
    int columns = 5;
    std::vector<float> yaws;   ///< Each thing gets a cell for each of these.
    std::vector<float> times;  ///< And for each of these moments of its animation and particles.
    std::string state;
    float pitch = 50;
    float span = 0;  ///< World units across a cell; with 0, each thing fills its own.
    std::string material;
    std::string light;
    std::vector<std::string> ids;
};

}  // namespace Korvane::Preview
