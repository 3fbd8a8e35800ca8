#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {

/// A real HTTPS server on this machine, with a fresh certificate for the address 127.0.0.1 alone.
class LoopbackServer {
public:
    struct Request {
        std::string contentType;
        std::string body;
    };
    struct Response {
        std::string body;
        int status = 200;
        bool held = false;  ///< Not sent until `Release`.
    };

    explicit LoopbackServer(const std::filesystem::path& certificateFile);
    ~LoopbackServer();

    int Port() const;
    /// How POST requests to `path` are answered from now on.
    void Answer(const std::string& path, Response response);
    void Release();
    /// The requests that have come to `path`, oldest first.
    std::vector<Request> Requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Korvane
