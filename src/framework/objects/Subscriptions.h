#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace Korvane {

/// The bus subscriptions of one subscriber, to be dropped together. A handler is a member function of the subscriber
/// or a lambda, and its parameters say what it handles:
///
///     bool OnStageClear(const StageClearData& data);                    // true when it acted
///     bool OnRequestPattern(const GetPatternRequest&, GetPatternData&);  // true when it answered
///
/// A handler that always acts may return nothing. One that has no use for the record may take none, and is then added
/// with `Add<Record>`.
class Subscriptions {
public:
    explicit Subscriptions(Object& owner) : subscriber(owner) {}
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    template <class Record = void, class Handler>
    void Add(Handler handler, Bus::Group group = {}, std::int64_t order = 0) {
        const auto call = Bound(handler);
        using Signature = decltype(std::function(call));
        subscriptionQueue.push_back(Subscribe<Record>(call, std::type_identity<Signature>(), group, order));
    }

    /// Drops them all, oldest first.
    void Clear();

private:
    template <class Lambda>
    Lambda Bound(Lambda lambda) const {
        return lambda;
    }
    template <class Result, class Holder, class... Args>
    auto Bound(Result (Holder::*method)(Args...)) const {
        return [self = static_cast<Holder*>(&subscriber), method](Args... args) { return (self->*method)(args...); };
    }
    template <class Result, class Holder, class... Args>
    auto Bound(Result (Holder::*method)(Args...) const) const {
        return [self = static_cast<Holder*>(&subscriber), method](Args... args) { return (self->*method)(args...); };
    }

    template <class Record, class Call, class Result, class... Args>
    Subscription Subscribe(Call call, std::type_identity<std::function<Result(Args...)>>, Bus::Group group,
                           std::int64_t order) const {
        static_assert(std::is_void_v<Result> || std::is_same_v<Result, bool>, "a handler returns bool or nothing");
        const auto acted = [call](Args... args) {
            if constexpr (std::is_void_v<Result>) {
                call(args...);
                return true;
            } else {
                return call(args...);
            }
        };
        Bus& bus = Bus::Instance();
        if constexpr (sizeof...(Args) == 0) {
            return bus.Subscribe<Record>(
                subscriber, [acted](const Record&) { return acted(); }, group, order);
        } else if constexpr (sizeof...(Args) == 1) {
            return bus.Subscribe<std::remove_cvref_t<Args>...>(subscriber, acted, group, order);
        } else {
            return bus.SubscribeQuestion<std::remove_cvref_t<Args>...>(subscriber, acted, group, order);
        }
    }

    Object& subscriber;
    std::vector<Subscription> subscriptionQueue;
};

}  // namespace Korvane
