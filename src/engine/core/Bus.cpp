/*
 * Keeps a channel of handlers, sorted by order, for each pair of record and response type, and
 * runs those of the right group when a record is sent. Each delivery in progress is linked to the
 * one it was sent from. That chain reveals a record sent from inside itself and shows when the
 * outermost delivery ends. Changes to a channel that is being delivered are queued until then, so
 * that its entries do not move under the loop.
 */
#include "engine/core/Bus.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Object.h"

namespace Korvane {

struct Bus::Channel {
    std::string name;
    std::vector<Entry> entries;
    std::int64_t sent = 0;
    int deliveries = 0;  ///< In progress; more than one only for different groups.
    bool hasDeferred = false;
};

/// Adds `entry`, or drops the subscription with its id when it has no handler.
struct Bus::Change {
    Channel* channel;
    Entry entry;
};

/// One link in the chain of deliveries in progress.
class Bus::Delivery {
public:
    Delivery(Bus& owner, Channel& on, Group to) : bus(owner), channel(on), group(to), outer(owner.innermost) {
        bus.innermost = this;
        ++channel.deliveries;
    }
    Delivery(const Delivery&) = delete;
    ~Delivery() {
        --channel.deliveries;
        bus.innermost = outer;
        if (outer || bus.deferred.empty()) return;
        // The queue is emptied first, so that a change submitted while these are applied cannot
        // disturb the loop.
        for (Change& change : std::exchange(bus.deferred, {})) bus.Apply(change);
    }

    bool Includes(const Channel& other, Group otherGroup) const {
        return (&channel == &other && group == otherGroup) || (outer && outer->Includes(other, otherGroup));
    }

private:
    Bus& bus;
    Channel& channel;
    Group group;
    const Delivery* outer;
};

Bus::Bus() = default;
// Defined here because destroying the channels needs the complete `Channel`.
Bus::~Bus() = default;

Bus& Bus::Instance() {
    static Bus bus;
    return bus;
}

std::size_t Bus::OpenChannel(const std::type_info& record) {
    // Held by pointer, since changes and deliveries point to channels while a handler may open
    // another and make the vector grow.
    channels.push_back(std::make_unique<Channel>(Channel{.name = PlainName(record)}));
    return channels.size() - 1;
}

Subscription Bus::Add(std::size_t channel, Entry entry) {
    entry.id = ++lastId;
    Submit({channels[channel].get(), std::move(entry)});
    return {channel, lastId};
}

void Bus::Unsubscribe(Subscription subscription) {
    if (subscription) Submit({channels[subscription.channel].get(), {.id = subscription.id}});
}

void Bus::Submit(Change change) {
    // Behind a waiting change a later one waits too, or a subscription could be dropped before it was made.
    Channel& channel = *change.channel;
    // Changes can still wait after this channel's own delivery has ended, when that was nested in
    // one of another record.
    if (channel.deliveries == 0 && !channel.hasDeferred) return Apply(change);
    channel.hasDeferred = true;
    deferred.push_back(std::move(change));
}

void Bus::Apply(Change& change) {
    std::vector<Entry>& entries = change.channel->entries;
    change.channel->hasDeferred = false;
    // A new id matches no entry, so a subscription only sweeps out handlers whose subscriber is
    // gone.
    std::erase_if(entries, [&](const Entry& entry) { return entry.id == change.entry.id || !entry.subscriber; });
    if (!change.entry.call) return;
    // Goes behind entries of equal order, so that those run in the order in which they were added.
    entries.insert(std::ranges::upper_bound(entries, change.entry.order, {}, &Entry::order), std::move(change.entry));
}

int Bus::Deliver(std::size_t channelIndex, const Object* sender, const void* record, void* answers, Group group) {
    Channel& channel = *channels[channelIndex];
    // A handler may still send its own record on to a group that is not in the chain.
    if (channel.deliveries > 0 && innermost->Includes(channel, group)) [[unlikely]] {
        Log::Error("{} was sent by \"{}\" from inside its own delivery", channel.name, sender ? sender->Name() : "");
        return 0;
    }
    ++channel.sent;
    const Delivery delivery(*this, channel, group);
    int handled = 0;
    for (const Entry& entry : channel.entries) {
        // The subscriber is tested at its turn, as an earlier handler may have ended it.
        if (entry.group == group && entry.subscriber) handled += entry.call(record, answers);
    }
    return handled;
}

std::map<std::string, std::int64_t> Bus::SentCounts() const {
    std::map<std::string, std::int64_t> counts;
    for (const auto& channel : channels) {
        // Added up, because a question asked with two response types has two channels of one name.
        if (channel->sent > 0) counts[channel->name] += channel->sent;
    }
    return counts;
}

std::size_t Bus::SubscriptionCount() const {
    std::size_t count = 0;
    for (const auto& channel : channels) {
        count += std::ranges::count_if(channel->entries, [](const Entry& entry) { return bool(entry.subscriber); });
    }
    return count;
}

void Bus::Reset() {
    // The channels stay, because `ChannelOf` keeps their indices in statics. The ids run on, so an
    // old subscription cannot name a new handler.
    for (const auto& channel : channels) *channel = {.name = channel->name};
}

}  // namespace Korvane
