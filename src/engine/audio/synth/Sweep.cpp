/*
 * Reads one authored frequency, or a list of them, into points that `At` then glides between.
 */
#include "engine/audio/synth/Sweep.h"

#include "engine/assets/Node.h"
#include "engine/audio/synth/Pitch.h"
#include "engine/core/Math.h"

namespace Korvane {

namespace {

// The note form is tried first. Anything else must begin with a digit and be above 0, as `At`
// divides by a point.
float ReadFrequency(const Node& node) {
    if (const auto note = NoteFrequency(node.Text())) return *note;
    const bool numeric = node.Text().find_first_of("0123456789") == 0;
    if (!numeric || node.Number() <= 0) node.FailExpecting("a frequency in hertz or a note such as F#4");
    return node.Number();
}

}  // namespace

void Sweep::Read(const Node& node, Reader&) {
    points.clear();
    if (node.IsScalar()) {
        points.push_back(ReadFrequency(node));
    } else {
        for (const Node& point : node.Items()) points.push_back(ReadFrequency(point));
    }
}

float Sweep::At(float progress) const {
    // Points of 200, 400 and 800 at progress 0.75 give position 1.5, so 400 * 2^0.5, about 566 Hz.
    const float position = Clamp01(progress) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 == points.size()) return points.back();
    // Equal ratios in equal times is what the ear takes for an even glide.
    return points[index] * std::pow(points[index + 1] / points[index], position - static_cast<float>(index));
}

}  // namespace Korvane
