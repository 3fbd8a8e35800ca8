#pragma once

#include <filesystem>

#include "platform/http/IHttpClient.h"

namespace Korvane {

/// Works through its requests a little in every `Poll`. Time-outs count the world's real time.
class HttpsClient final : public IHttpClient {
public:
    HttpsClient();
    ~HttpsClient() override;

    std::shared_ptr<const HttpExchange> PostJson(const std::string& address, const std::string& body,
                                                 float timeoutSeconds) override;

    /// Once a frame. Never waits.
    void Poll();
    bool IsBusy() const;

    /// Trusts the certificates in this file in place of the system's.
    void TrustOnly(std::filesystem::path certificates) { trusted = std::move(certificates); }

private:
    class Transfer;
    struct Session;

    std::filesystem::path trusted;
    std::unique_ptr<Session> session;  ///< Made by the first request; most runs never make one.
};

}  // namespace Korvane
