/*
 * Damages a text in one random spot, for tests of how readers cope with bad input. It picks a
 * place, finds the line and the word around it, and then draws the kind of fault.
 */
#include "support/Endurance.h"

namespace Korvane {

std::string Mutated(std::string text, Random& random) {
    if (text.empty()) return "?";
    constexpr const char* OddValues[] = {"0",  "-1", "99999", "1e30", "0.00001", "null",
                                         "[]", "{}", "\"\"",  "true", "."};
    constexpr const char* Separators = " \n,:[]{}\"";
    const std::size_t place = random.Integer(0, static_cast<int>(text.size()));
    // The stretch around that place in which there is none of `stops`.
    const auto around = [&](const char* stops) {
        // Where no stop comes before the place, npos + 1 wraps to 0, the start of the text. In
        // "a:12" at place 2 the word is "12".
        const std::size_t start = place == 0 ? 0 : text.find_last_of(stops, place - 1) + 1;
        return std::pair(start, std::min(text.find_first_of(stops, place), text.size()) - start);
    };
    const auto [line, lineLength] = around("\n");
    const auto [word, wordLength] = around(Separators);

    switch (random.Integer(0, 8)) {
        // Starting at 1 avoids an XOR with 0, which changes nothing.
        case 0: return text.replace(place, 1, 1, static_cast<char>(text[place] ^ random.Integer(1, 256)));
        case 1: return text.erase(place);
        case 2: return text.insert(line, text.substr(line, lineLength) + '\n');
        case 3:
        case 4: return text.erase(line, lineLength);
        default: return text.replace(word, wordLength, random.Pick(OddValues));
    }
}

}  // namespace Korvane
