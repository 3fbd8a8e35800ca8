/*
 * Flattens a model and those it uses into one list of shapes with final matrices and colours.
 * `OnLoaded` checks the scale, lets `AddShapes` walk the lines recursively, then measures the
 * bounds. The mesh is made from the finished shapes at the first `GetMesh` and not rebuilt, so
 * shapes must not change after that.
 */
#include "engine/graphics/Model.h"

#include <fmt/core.h>
#include <glm/gtx/transform.hpp>

#include <charconv>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Services.h"

namespace Korvane {

namespace {

constexpr std::size_t MostShapes = 2000;

/// "rrggbb" or "rrggbbaa", with or without a leading "#".
std::optional<Color> ParseHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    std::uint32_t bits = 0;
    const bool isHex = std::from_chars(text.begin(), text.end(), bits, 16).ptr == text.end();
    // An empty text passes the digit test, as nothing is left over, so the length has to reject
    // it.
    if (!isHex || (text.size() != 6 && text.size() != 8)) return std::nullopt;
    // Six digits get full alpha: "ff8000" becomes ff8000ff, which reads as 1, about 0.5, 0 and 1.
    if (text.size() == 6) bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void Palette::Describe(Fields<Palette>& fields) {
    fields.Add("colors", &Palette::colors);
}

const Color* Palette::Find(const std::string& colorName) const {
    const auto found = colors.find(colorName);
    return found == colors.end() ? nullptr : &found->second;
}

void Model::Describe(Fields<Model>& fields) {
    fields.Require("shapes", &Model::lines).Add("colors", &Model::colors).Add("scale", &Model::scale);
}

const Model& Model::UnitCube() {
    struct Cube : Model {
        Cube() {
            // There are no lines to build from, so the shape and bounds are set by hand.
            shapes.emplace_back();
            bounds = {Vec3(-0.5f), Vec3(0.5f)};
        }
    };
    return WorldState<Cube>();
}

const Mesh& Model::GetMesh() const {
    if (!mesh) mesh = BuildMesh(shapes);
    return *mesh;
}

void Model::OnLoaded() {
    if (scale <= 0) throw InvalidData("scale must be above 0");
    Users users{this};
    AddShapes(users, Mat4(1));
    bounds = {Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Shape& shape : shapes) {
        for (const Vec3& corner : shape.Corners())
            bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
}

void Model::AddShapes(Users& users, const Mat4& placement) {
    const Model& source = *users.back();
    for (const ModelLine& line : source.lines) {
        // `users` holds just the current chain, so this also stops loops through other models,
        // while using one model twice side by side is fine.
        if (std::ranges::count(users, line.used) > 0) throw AssetError(line.where, "a model must not use itself");
        for (const Mat4& copy : line.copies) {
            // Applied from the right: the line's own matrix, its copy, this model's scale, then
            // the outer placement. At scale 2, a box at x 3 moves to 6 before that placement.
            const Mat4 matrix = placement * glm::scale(Vec3(source.scale)) * copy * line.shape.matrix;
            if (line.used) {
                users.push_back(line.used);
                AddShapes(users, matrix);
                users.pop_back();
            } else {
                if (shapes.size() == MostShapes) throw InvalidData(fmt::format("more than {} shapes", MostShapes));
                shapes.push_back(line.shape);
                shapes.back().matrix = matrix;
                shapes.back().paint.color = FindColor(users, line);
            }
        }
    }
}

Color Model::FindColor(const Users& users, const ModelLine& line) {
    // The search starts at the outermost model, and the name found there is not looked up in
    // `colors` again. The palette comes before hex digits, so an entry called "facade" wins over
    // that hex colour.
    const auto namer = std::ranges::find_if(users, [&](auto* user) { return user->colors.contains(line.colorName); });
    const std::string& colorName = namer == users.end() ? line.colorName : (*namer)->colors.at(line.colorName);
    const Palette* palette = Assets().Find<Palette>("main");
    if (const Color* named = palette ? palette->Find(colorName) : nullptr) return *named;
    if (const std::optional<Color> hex = ParseHex(colorName)) return *hex;
    throw AssetError(line.where, fmt::format("expected a colour's name or hex digits, found \"{}\"", colorName));
}

}  // namespace Korvane
