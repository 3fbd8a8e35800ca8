#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Korvane {

/// A request under way. Look at it once a frame; dropping it does not cancel the request.
struct HttpExchange {
    bool done = false;
    /// Nothing after a network error, an HTTP error status or a time-out.
    std::optional<std::string> answer;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Returns at once. Only HTTPS is spoken, and only to a server whose certificate and name are verified.
    virtual std::shared_ptr<const HttpExchange> PostJson(const std::string& address, const std::string& body,
                                                         float timeoutSeconds) = 0;
};

}  // namespace Korvane
