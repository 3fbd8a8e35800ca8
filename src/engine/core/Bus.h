#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"

namespace Korvane {

class Object;

/// Names one handler on the bus. A default one names none.
struct Subscription {
    std::size_t channel = 0;
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
};

template <class Response>
struct Answer {
    Ref<Object> subscriber;
    Response response;
};

/// Typed publish and subscribe, delivered at once on the caller's thread.
///
/// - A record sent from inside one of its own handlers reaches nobody and is logged as an error.
/// - A delivery runs over the handlers as they were when it began. Subscriptions to its record that are made or
///   dropped meanwhile take effect once no delivery of any record is in progress.
/// - A subscription ends with its subscriber.
class Bus {
public:
    /// Records sent to a group reach only the handlers of that group.
    using Group = std::optional<std::int64_t>;

    static Bus& Instance();

    /// `handler` takes a `const Record&` and returns whether it acted. Handlers run by ascending `order`.
    template <class Record, class Handler>
    Subscription Subscribe(Ref<Object> subscriber, Handler handler, Group group = {}, std::int64_t order = 0) {
        auto call = [handler](const void* record, void*) -> bool {
            return handler(*static_cast<const Record*>(record));
        };
        return Add(ChannelOf<Record, void>(), {subscriber, group, order, call});
    }

    /// `handler` takes a `const Question&` and a `Response&` to fill, and returns whether it answered.
    template <class Question, class Response, class Handler>
    Subscription SubscribeQuestion(Ref<Object> subscriber, Handler handler, Group group = {}, std::int64_t order = 0) {
        auto call = [subscriber, handler](const void* question, void* answers) {
            Response response{};
            if (!handler(*static_cast<const Question*>(question), response)) return false;
            static_cast<std::vector<Answer<Response>>*>(answers)->push_back({subscriber, std::move(response)});
            return true;
        };
        return Add(ChannelOf<Question, Response>(), {subscriber, group, order, call});
    }

    void Unsubscribe(Subscription subscription);

    /// Returns how many handlers acted. `sender` may be null outside the game, as in a test.
    template <class Record>
    int Broadcast(const Object* sender, Record record, Group group = {}) {
        return Deliver(ChannelOf<Record, void>(), sender, &record, nullptr, group);
    }

    /// Returns the answers in the order in which their handlers ran.
    template <class Response, class Question>
    std::vector<Answer<Response>> Ask(const Object* sender, Question question, Group group = {}) {
        std::vector<Answer<Response>> answers;
        Deliver(ChannelOf<Question, Response>(), sender, &question, &answers, group);
        return answers;
    }

    /// How often each record has been sent since the last `Reset`, by its plain name.
    std::map<std::string, std::int64_t> SentCounts() const;
    std::size_t SubscriptionCount() const;

    /// Drops all subscriptions and counts; the end of a world does this.
    void Reset();

private:
    struct Entry {
        Ref<Object> subscriber;
        Group group;
        std::int64_t order;
        std::function<bool(const void* record, void* answers)> call;
        std::uint64_t id = 0;
    };
    struct Channel;
    struct Change;
    class Delivery;

    Bus();
    ~Bus();

    template <class Record, class Response>
    std::size_t ChannelOf() {
        static const std::size_t channel = OpenChannel(typeid(Record));
        return channel;
    }

    std::size_t OpenChannel(const std::type_info& record);
    Subscription Add(std::size_t channel, Entry entry);
    void Submit(Change change);
    void Apply(Change& change);
    int Deliver(std::size_t channel, const Object* sender, const void* record, void* answers, Group group);

    std::vector<std::unique_ptr<Channel>> channels;
    std::vector<Change> deferred;
    const Delivery* innermost = nullptr;
    std::uint64_t lastId = 0;
};

}  // namespace Korvane
