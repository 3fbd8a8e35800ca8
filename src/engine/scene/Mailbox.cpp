/*
 * Queues calls under a lock but runs them outside it, in posting order, so a call may itself post
 * without deadlock.
 */
#include "engine/scene/Mailbox.h"

namespace Korvane {

void Mailbox::Post(std::function<void()> call) {
    const std::scoped_lock lock(mutex);
    calls.push_back(std::move(call));
}

void Mailbox::Deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex);
        due.swap(calls);
    }
    for (const auto& call : due) call();
}

}  // namespace Korvane
