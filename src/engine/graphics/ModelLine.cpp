/*
 * Parses one line into a colour or a used model, a shape with its matrix, and the matrices of its
 * copies. `Words` drops each word as it is taken. Plain words must be taken before options,
 * because `Next` accepts whatever is in front; the options may then stand in any order. What is
 * left at the end makes `RequireEnd` fail, which catches misspelt options and a `name=` given
 * twice.
 */
#include "engine/graphics/ModelLine.h"

#include <fmt/core.h>
#include <glm/gtx/transform.hpp>

#include <charconv>

#include "engine/graphics/Model.h"

namespace Korvane {

namespace {

constexpr int MostSides = 16;
constexpr int MostRepeats = 64;
constexpr float FullTurn = 360;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(separator));
        if (!word.empty()) words.push_back(word);
        // The last word has no separator after it, hence the `min`. Runs of separators give no
        // empty words.
        text.remove_prefix(std::min(word.size() + 1, text.size()));
    }
    return words;
}

/// The words of one line: plain ones are taken in order, and options by name.
class Words {
public:
    explicit Words(const Node& line) : node(line), words(Split(line.Text(), ' ')) {}

    std::string_view Next(std::string_view what) {
        if (words.empty()) node.Fail(fmt::format("expected {}, found the end of the line", what));
        const std::string_view word = words.front();
        words.erase(words.begin());
        return word;
    }

    // Braces make the three calls run from left to right, which the arguments of a plain function
    // call would not promise.
    Vec3 NextVector(std::string_view what) { return {Number(Next(what)), Number(Next(what)), Number(Next(what))}; }

    bool Flag(std::string_view name) { return std::erase(words, name) > 0; }

    /// The numbers of `name=1,2,3`, where one may stand for all.
    template <int Count>
    std::optional<glm::vec<Count, float>> Option(std::string_view name) {
        const auto found = std::ranges::find_if(words, [&](std::string_view word) {
            // The `=` must follow at once, so "top" does not match a longer name that begins with
            // it.
            return word.starts_with(name) && word.substr(name.size()).starts_with('=');
        });
        if (found == words.end()) return std::nullopt;
        const std::vector<std::string_view> numbers = Split(found->substr(name.size() + 1), ',');
        words.erase(found);
        if (numbers.size() != 1 && numbers.size() != Count)
            node.Fail(fmt::format("wrong count of numbers in {}", name));
        glm::vec<Count, float> value;
        // With a single number the remainder is 0 each time, so "scale=2" gives 2, 2, 2.
        for (int index = 0; index < Count; ++index) value[index] = Number(numbers[index % numbers.size()]);
        return value;
    }

    int WholeOption(std::string_view name, int fallback, int least, int most) {
        const auto option = Option<1>(name);
        if (!option) return fallback;
        if (option->x != std::round(option->x) || option->x < least || option->x > most) {
            node.Fail(fmt::format("{} must be a whole number from {} to {}", name, least, most));
        }
        return RoundToInt(option->x);
    }

    void Require(bool condition, std::string_view problem) const {
        if (!condition) node.Fail(problem);
    }

    void RequireEnd() const {
        if (!words.empty()) node.Fail(fmt::format("\"{}\" is not an option here", words.front()));
    }

private:
    float Number(std::string_view word) const {
        float value = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
        // `from_chars` stops quietly at the first character that does not fit, and it accepts
        // "inf" and "nan", so both are checked for.
        if (error != std::errc() || end != word.end() || !std::isfinite(value)) {
            node.Fail(fmt::format("expected a number, found \"{}\"", word));
        }
        return value;
    }

    const Node& node;
    std::vector<std::string_view> words;
};

Mat4 ReadRotation(Words& words) {
    return glm::mat4_cast(Euler(words.Option<3>("rot").value_or(Vec3(0))));
}

/// Turns the unit shape so that its top faces the named way.
Mat4 ReadDirection(Words& words) {
    // In degrees. For "+x", -90 around z takes the upward axis to +x.
    constexpr std::pair<std::string_view, Vec3> Turns[] = {
        {"+x", {0, 0, -90}}, {"-x", {0, 0, 90}}, {"+z", {90, 0, 0}}, {"-z", {-90, 0, 0}}, {"-y", {0, 0, 180}}};
    for (const auto& [name, turn] : Turns) {
        if (words.Flag(name)) return glm::mat4_cast(Euler(turn));
    }
    return Mat4(1);
}

Mat4 ReadPlacement(Words& words) {
    const Vec3 position = words.NextVector("a position");
    const Vec3 scale = words.Option<3>("scale").value_or(Vec3(1));
    words.Require(scale.x * scale.y * scale.z != 0, "a scale must not be 0");
    // Scales, then turns, then moves, so neither of the first two shifts the position. A negative
    // scale mirrors.
    return glm::translate(position) * ReadRotation(words) * glm::scale(scale);
}

Shape ReadShape(Words& words) {
    const Vec3 foot = words.NextVector("a position");
    const Vec3 size = words.NextVector("a size");
    words.Require(size.x > 0 && size.y > 0 && size.z > 0, "sizes must be above 0");
    // The position is the middle of the base: at y 0 with a height of 2, the centre is at 1. "rot"
    // turns the shape around that centre.
    const Vec3 center = foot + Axis::Up * size.y * 0.5f;
    // The direction comes before the size, so the sizes hold along x, y and z whichever way the
    // top faces.
    const Mat4 sizing = glm::scale(size) * ReadDirection(words);
    // How long the shape's own x and z have become. Dividing by it turns a lean in the model's
    // units into a share of the shape: across a width of 2, a lean of 1 is 0.5.
    const Vec2 across{glm::length(sizing[0]), glm::length(sizing[2])};

    Shape shape{.matrix = glm::translate(center) * ReadRotation(words) * sizing};
    shape.sides = words.WholeOption("sides", shape.sides, 3, MostSides);
    shape.topScale = words.Option<2>("top").value_or(shape.topScale);
    words.Require(shape.topScale.x >= 0 && shape.topScale.y >= 0, "top must not be negative");
    shape.topShift = words.Option<2>("lean").value_or(Vec2(0)) / across;
    shape.paint.slot = words.WholeOption("slot", 0, 0, MaterialSlots - 1);
    shape.paint.glows = words.Flag("glow");
    shape.castsShadow = !words.Flag("noshadow");
    return shape;
}

std::vector<Mat4> ReadCopies(Words& words) {
    std::vector<Mat4> copies{Mat4(1)};
    // Repeats the whole group so far. With "repeat=3 step=2,0,0" the copies are moved by 0, 2 and
    // 4; "mirror" then reflects all three, making six. Steps go on the left, so mirrors and rings
    // work around the model's origin, not the shape's centre.
    const auto multiply = [&](int times, const Mat4& step) {
        const std::size_t each = copies.size();
        while (copies.size() < each * times) copies.push_back(step * copies[copies.size() - each]);
    };
    const int repeats = words.WholeOption("repeat", 1, 1, MostRepeats);
    // A step without a repeat is not taken, so it fails later as an unknown option.
    if (repeats > 1) {
        const std::optional<Vec3> step = words.Option<3>("step");
        words.Require(step.has_value(), "repeat needs a step");
        multiply(repeats, glm::translate(*step));
    }
    if (words.Flag("mirror")) multiply(2, glm::scale(Vec3(-1, 1, 1)));
    if (words.Flag("mirrorz")) multiply(2, glm::scale(Vec3(1, 1, -1)));
    const int spokes = words.WholeOption("ring", 1, 1, MostRepeats);
    // Four spokes stand 90 degrees apart; a single one adds nothing.
    multiply(spokes, glm::mat4_cast(Yaw(FullTurn / static_cast<float>(spokes))));
    return copies;
}

}  // namespace

void ModelLine::Read(const Node& node, Reader& reader) {
    where = node.Where();
    Words words(node);
    const std::string_view first = words.Next("a colour");
    if (first == "use") {
        // The bare word gets a node of its own, with the line's position, so that it can be read
        // like any other value. "use" therefore cannot name a colour here.
        ReadValue(Node(Node::Kind::Scalar, where, std::string(words.Next("a model"))), reader, used);
        shape.matrix = ReadPlacement(words);
    } else {
        colorName = first;
        shape = ReadShape(words);
    }
    copies = ReadCopies(words);
    words.RequireEnd();
}

}  // namespace Korvane
