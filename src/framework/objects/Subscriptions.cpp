#include "framework/objects/Subscriptions.h"

namespace Korvane {

void Subscriptions::Clear() {
    for (const Subscription subscription : subscriptionQueue) Bus::Instance().Unsubscribe(subscription);
    subscriptionQueue.clear();
}

}  // namespace Korvane
