#pragma once

#include <string>
#include <vector>

namespace Korvane {

class Node;
class Reader;

/// Bars of equal steps, written as in `C5 - E5+G5 . | x . o . |`: a note, `-` to hold it, a chord, `.` for a rest,
/// a drum's hit and soft hit. Every bar has as many steps as the first.
class NotePattern {
public:
    struct Entry {
        int step;
        int steps;  ///< For how many it is held.
        float frequency;
        float volume;
    };

    void Read(const Node& node, Reader& reader);

    const std::vector<Entry>& Entries() const { return entries; }
    int Bars() const { return bars; }
    int StepsPerBar() const { return stepsPerBar; }

private:
    void AddStep(const Node& node, const std::string& word, int step);

    std::vector<Entry> entries;
    int bars = 0;
    int stepsPerBar = 0;
};

}  // namespace Korvane
