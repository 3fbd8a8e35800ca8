#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Korvane {

/// Carries calls from any thread to the start of the next frame on the main one.
class Mailbox {
public:
    void Post(std::function<void()> call);
    /// Runs what has been posted so far; what those calls post waits for the next delivery.
    void Deliver();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
};

}  // namespace Korvane
