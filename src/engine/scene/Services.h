#pragma once

#include <memory>
#include <typeinfo>

// Things that there is one of in the current world, found by their type.
namespace Korvane {

namespace Detail {

std::size_t NewServiceSlot();
void* FindService(std::size_t slot);
void SetService(std::size_t slot, std::shared_ptr<void> service);
[[noreturn]] void FailMissingService(const std::type_info& type);

template <class T>
std::size_t ServiceSlot() {
    static const std::size_t slot = NewServiceSlot();
    return slot;
}

}  // namespace Detail

/// Offers the game something from outside, usually a device behind its interface `T`. It must outlive the world.
template <class T>
void ProvideService(std::type_identity_t<T>& service) {
    Detail::SetService(Detail::ServiceSlot<T>(), std::shared_ptr<T>(&service, [](T*) {}));
}

/// Null when nobody has provided a `T`.
template <class T>
T* FindService() {
    return static_cast<T*>(Detail::FindService(Detail::ServiceSlot<T>()));
}

/// For services that the game cannot run without.
template <class T>
T& Service() {
    T* service = FindService<T>();
    if (!service) Detail::FailMissingService(typeid(T));
    return *service;
}

/// State that the world itself owns: made on first use, destroyed after the last scene object.
template <class T>
T& WorldState() {
    if (!FindService<T>()) Detail::SetService(Detail::ServiceSlot<T>(), std::make_shared<T>());
    return *FindService<T>();
}

}  // namespace Korvane
