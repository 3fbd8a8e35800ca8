/*
 * Turns numbers and texts into what labels show, by plain text replacement and without regard to
 * the locale's digit grouping.
 */
#include "ui/screens/Formats.h"

#include "engine/text/Localization.h"

namespace Korvane {
namespace {

constexpr int GroupLength = 3;

// Goes on behind each replacement, so a mark inside the inserted text stays as it is. The mark
// must not be empty, or the search would never advance.
std::string ReplaceAll(std::string_view text, std::string_view mark, std::string_view replacement) {
    std::string result;
    for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark)) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + mark.size());
    }
    return result.append(text);
}

}  // namespace

std::string FormatNumber(int value, std::string_view numberFormat) {
    std::string text = std::to_string(value);
    if (numberFormat != "N0") return text;
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right: "-1234567" gets commas at 5 and then 2, giving "-1,234,567". Stopping
    // at the first digit keeps "-123" from becoming "-,123".
    for (auto at = std::ssize(text) - GroupLength; at > firstDigit; at -= GroupLength) text.insert(at, 1, ',');
    return text;
}

std::string FillIn(std::string_view format, std::string_view text) {
    return ReplaceAll(format, "{0}", text);
}

std::string FillIn(std::string_view format, int value) {
    // The grouped places are filled first; 1234 in "{0:N0} of {0}" gives "1,234 of {0}" and then
    // "1,234 of 1234".
    return FillIn(ReplaceAll(format, "{0:N0}", FormatNumber(value, "N0")), std::to_string(value));
}

std::string PhraseOrText(const std::string& text) {
    const std::string& translation = Translate(text);
    return translation.empty() ? text : translation;
}

}  // namespace Korvane
