#pragma once

#include <vector>

namespace Korvane {

class Node;
class Reader;

/// A frequency that glides through evenly spaced points. Authored as one point or a list, each in hertz or as a note.
class Sweep {
public:
    void Read(const Node& node, Reader& reader);

    bool IsSet() const { return !points.empty(); }
    /// Hertz at `progress`, which is clamped to [0, 1]. The sweep must be set.
    float At(float progress) const;

private:
    std::vector<float> points;
};

}  // namespace Korvane
