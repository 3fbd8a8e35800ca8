#include "engine/scene/Services.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/scene/World.h"

namespace Korvane {

class ServiceTable {
public:
    static std::vector<std::shared_ptr<void>>& Current() { return World::Current().services; }
};

std::size_t Detail::NewServiceSlot() {
    static std::size_t count = 0;
    return count++;
}

void* Detail::FindService(std::size_t slot) {
    const auto& services = ServiceTable::Current();
    return slot < services.size() ? services[slot].get() : nullptr;
}

void Detail::SetService(std::size_t slot, std::shared_ptr<void> service) {
    auto& services = ServiceTable::Current();
    services.resize(std::max(services.size(), slot + 1));
    services[slot] = std::move(service);
}

void Detail::FailMissingService(const std::type_info& type) {
    Log::Fatal(fmt::format("nobody has provided the service {}", PlainName(type)));
}

}  // namespace Korvane
