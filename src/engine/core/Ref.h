#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Korvane {

struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< No live thing has generation 0.

    friend auto operator<=>(const Handle&, const Handle&) = default;
};

/// Anything a `Ref` can point at. Made, found and destroyed on the main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Handle GetHandle() const { return handle; }

    static Tracked* Lookup(Handle handle) {
        const bool live = handle.index < slots.size() && slots[handle.index].generation == handle.generation;
        return live ? slots[handle.index].target : nullptr;
    }
    /// As `Lookup`, but a missing target ends the program with a line that names what was `wanted`.
    static Tracked& Require(Handle handle, const std::type_info& wanted) {
        Tracked* target = Lookup(handle);
        if (!target) FailMissing(wanted);
        return *target;
    }

private:
    struct Slot {
        Tracked* target;
        std::uint32_t generation;
    };

    [[noreturn]] static void FailMissing(const std::type_info& wanted);

    // One table for the process, so that a reference from an earlier world never finds something of a later one.
    static std::vector<Slot> slots;
    static std::vector<std::uint32_t> freeSlots;

    Handle handle;
};

/// A reference that does not own its target and turns false once the target is gone.
/// `T` may be an interface of the target, and may be incomplete until the reference is followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* target) : handle(target ? Convert<const Tracked>(target)->GetHandle() : Handle{}) {}
    Ref(const T& target) : Ref(&target) {}
    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(Ref<Derived> other) : handle(other.GetHandle()) {}
    /// The caller vouches that the handle's target is a `T`.
    explicit Ref(Handle target) : handle(target) {}

    T* Get() const { return Convert<T>(Tracked::Lookup(handle)); }
    T& operator*() const { return *operator->(); }
    T* operator->() const { return Convert<T>(&Tracked::Require(handle, typeid(T))); }
    explicit operator bool() const { return Tracked::Lookup(handle) != nullptr; }

    /// The same target as a `Other`; false when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Tracked::Lookup(handle));
    }

    Handle GetHandle() const { return handle; }

    /// Compares identity, which outlasts the target. To ask whether the target is gone, test the reference itself.
    friend bool operator==(const Ref& a, const Ref& b) { return a.handle == b.handle; }
    friend bool operator==(const Ref&, std::nullptr_t) = delete;

private:
    template <class To, class From>
    static To* Convert(From* pointer) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return static_cast<To*>(pointer);
        } else {
            return dynamic_cast<To*>(pointer);
        }
    }

    Handle handle;
};

}  // namespace Korvane
