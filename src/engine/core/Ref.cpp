/*
 * Gives each tracked object a slot in a shared table and retires its handle on destruction,
 * reusing freed slots before adding new ones.
 */
#include "engine/core/Ref.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"

namespace Korvane {

std::vector<Tracked::Slot> Tracked::slots;
std::vector<std::uint32_t> Tracked::freeSlots;

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.push_back({nullptr, 1});
    }
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    slots[index].target = this;
    handle = {index, slots[index].generation};
}

Tracked::~Tracked() {
    // The raised generation makes old handles miss: once {5, 1} is freed, slot 5 is next handed
    // out as {5, 2}.
    slots[handle.index] = {nullptr, handle.generation + 1};
    freeSlots.push_back(handle.index);
}

void Tracked::FailMissing(const std::type_info& wanted) {
    Log::Fatal(fmt::format("a {} is needed, but the scenes have none or it is gone", PlainName(wanted)));
}

}  // namespace Korvane
