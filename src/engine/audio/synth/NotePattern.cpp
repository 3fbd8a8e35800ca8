/*
 * Reads a pattern's text into entries that count their steps from the start of the whole pattern.
 * Read splits the text at the bar lines and each bar at white space, and AddStep turns each word
 * into new entries, a longer hold or nothing.
 */
#include "engine/audio/synth/NotePattern.h"

#include <fmt/core.h>

#include <iterator>
#include <sstream>

#include "engine/assets/Node.h"
#include "engine/audio/synth/Pitch.h"

namespace Korvane {

namespace {

/// What a hit plays on a layer that has no pitch of its own.
constexpr float HitFrequency = 440;
constexpr float SoftHitVolume = 0.45f;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

void NotePattern::Read(const Node& node, Reader&) {
    *this = {};
    std::istringstream text(node.Text());
    for (std::string bar; std::getline(text, bar, '|');) {
        const std::vector<std::string> words = Words(bar);
        const int steps = static_cast<int>(words.size());
        // Blank stretches are no bars, so the text may begin and end with a bar line.
        if (steps == 0) continue;
        if (bars == 0) stepsPerBar = steps;
        if (steps != stepsPerBar) {
            node.Fail(fmt::format("bar {} has {} steps, but the first has {}", bars + 1, steps, stepsPerBar));
        }
        // `bars` still counts only the finished bars: with 4 steps to the bar, the third word of
        // the second bar is step 1 * 4 + 2 = 6.
        for (int index = 0; index < steps; ++index) AddStep(node, words[index], bars * steps + index);
        ++bars;
    }
}

void NotePattern::AddStep(const Node& node, const std::string& word, int step) {
    if (word == "-") {
        for (Entry& entry : entries) {
            // Lengthens every entry that ends just here, so a chord is held whole, even across a
            // bar line. After a rest nothing ends here, and the hold has no effect.
            if (entry.step + entry.steps == step) ++entry.steps;
        }
    } else if (word == "x" || word == "o") {
        entries.push_back({step, 1, HitFrequency, word == "x" ? 1 : SoftHitVolume});
    } else if (word != ".") {
        std::istringstream chord(word);
        for (std::string name; std::getline(chord, name, '+');) {
            const auto frequency = NoteFrequency(name);
            if (!frequency) node.Fail(fmt::format("'{}' in bar {} is not a note such as F#4", name, bars + 1));
            entries.push_back({step, 1, *frequency, 1});
        }
    }
}

}  // namespace Korvane
