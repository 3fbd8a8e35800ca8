/*
 * Converts nodes into the plain values that fields hold, one overload for each type. The generic
 * ReadValue in the header calls these for the elements of lists, maps and optionals as well. Most
 * need only the node, while layers go through the reader, which knows the declared names. Bad
 * input throws at the node's line.
 */
#include "engine/assets/Values.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Korvane {
namespace {

template <int Size>
glm::vec<Size, float> ReadVector(const Node& node) {
    // One number fills every axis, so 2 read as a Vec3 gives (2, 2, 2).
    if (node.IsScalar()) return glm::vec<Size, float>(node.Number());
    if (!node.IsList() || node.Items().size() != Size) node.FailExpecting(fmt::format("a list of {} numbers", Size));
    glm::vec<Size, float> vector;
    for (int axis = 0; axis < Size; ++axis) vector[axis] = node.Items()[axis].Number();
    return vector;
}

std::optional<Color> ParseHexColor(std::string text) {
    // Six digits get an opaque alpha, so "#ffcc00" becomes "#ffcc00ff" and both forms share the
    // code below.
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    if (text.size() != std::string_view("#rrggbbaa").size() || text.front() != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Eight hex digits just fit into 32 bits, so only a character that is not a digit can stop the
    // parse early.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // For 0xffcc00ff the shift by 16 leaves 0xcc, and 204 / 255 gives a green of 0.8.
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 0xff; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void ReadValue(const Node& node, Reader&, bool& value) {
    value = node.Boolean();
}

void ReadValue(const Node& node, Reader&, int& value) {
    value = node.Integer();
}

void ReadValue(const Node& node, Reader&, std::int64_t& value) {
    const std::string& text = node.Text();
    // Node::Integer stops at the range of an int, so the wider type is parsed here, again refusing
    // trailing characters.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) node.FailExpecting("a whole number");
}

void ReadValue(const Node& node, Reader&, float& value) {
    value = node.Number();
}

void ReadValue(const Node& node, Reader&, std::string& value) {
    value = node.Text();
}

void ReadValue(const Node& node, Reader&, Vec2& value) {
    value = ReadVector<2>(node);
}

void ReadValue(const Node& node, Reader&, Vec3& value) {
    value = ReadVector<3>(node);
}

void ReadValue(const Node& node, Reader&, Vec4& value) {
    value = ReadVector<4>(node);
}

void ReadValue(const Node& node, Reader&, Quat& value) {
    // Without this check ReadVector would take a single number as all three angles.
    if (!node.IsList()) node.FailExpecting("a list of 3 angles");
    value = Euler(ReadVector<3>(node));
}

void ReadValue(const Node& node, Reader&, Color& value) {
    if (node.IsList()) {
        // Three channels get an alpha of 1. Any other count goes to the reader for four, which
        // refuses all but 4. Channels are not clamped, so values above 1 pass.
        const Vec4 channels = node.Items().size() == 3 ? Vec4(ReadVector<3>(node), 1) : ReadVector<4>(node);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::optional<Color> color = node.IsScalar() ? ParseHexColor(node.Text()) : std::nullopt;
    // The quotes matter because an unquoted # after a space starts a YAML comment, which leaves
    // the value empty.
    if (!color) node.FailExpecting("a colour such as \"#ffcc00\" (in quotes)");
    value = *color;
}

void ReadValue(const Node& node, Reader& reader, Layer& value) {
    value = reader.ResolveLayer(node);
}

void ReadValue(const Node& node, Reader& reader, LayerMask& value) {
    // Starts from nothing, so a list read later replaces an earlier one instead of adding to it.
    // An empty value gives an empty mask.
    value = {};
    for (const Node& name : node.Items()) value.Add(reader.ResolveLayer(name));
}

std::size_t Detail::ReadEnumerator(const Node& node, std::span<const std::string_view> names) {
    // The position found is cast to the enum, so names must stand at the index of their
    // enumerator's value, with empty names filling gaps. In {"A", "", "C"}, "C" gives 2. Empty
    // text is turned away first, or it would match the gap at 1.
    const auto found = node.IsScalar() && !node.Text().empty() ? std::ranges::find(names, node.Text()) : names.end();
    if (found == names.end()) {
        std::vector<std::string_view> known(names.begin(), names.end());
        std::erase(known, std::string_view());
        node.FailExpecting(fmt::format("one of {}", fmt::join(known, ", ")));
    }
    return found - names.begin();
}

}  // namespace Korvane
