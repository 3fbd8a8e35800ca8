#pragma once

#include <string>
#include <string_view>

// The authored formats of labels.
namespace Korvane {

/// "N0" separates the thousands; any other `numberFormat` gives plain digits.
std::string FormatNumber(int value, std::string_view numberFormat);

/// `format` with `text` in place of every "{0}".
std::string FillIn(std::string_view format, std::string_view text);
/// The same for a number, whose place may name a number format: "{0:N0}".
std::string FillIn(std::string_view format, int value);

/// The translation of the phrase of that name, or `text` itself where there is none.
std::string PhraseOrText(const std::string& text);

}  // namespace Korvane
