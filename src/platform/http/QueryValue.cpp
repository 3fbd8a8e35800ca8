#include "platform/http/QueryValue.h"

#include <curl/curl.h>

#include <memory>

namespace Korvane {

std::string QueryValue(std::string_view text) {
    // The library takes a length of 0 to mean "measure it".
    if (text.empty()) return "";
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace Korvane
