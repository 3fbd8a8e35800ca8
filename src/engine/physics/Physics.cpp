/*
 * Finds contacts between boxes and answers casts, through a grid that narrows down the candidates.
 * A collider has a numbered proxy that caches its bounds, flatness and body; changes put the
 * number on `stale`, and `RefreshStale` brings cache and grid up to date before a step or a cast
 * uses them. `Step` then updates the known contacts, adds new ones, tells both sides and drops
 * those that ended. Numbers are reused, so `Forget` erases the contacts of one before freeing it.
 */
#include "engine/physics/Physics.h"

#include <limits>

#include "engine/scene/Services.h"

namespace Korvane {
namespace {

/// The fraction of `line` after which a point starting at `from` enters `box`.
std::optional<float> EntryFraction(const Bounds& box, Vec3 from, Vec3 line) {
    // Between `enter` and `leave` the point is within the box on the axes looked at so far. From x
    // = 0 along 8, a box from 2 to 4 gives 0.25 and 0.5.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces there is nothing to divide by: the point is between them
        // all along, or never.
        if (line[axis] == 0) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        const float atMin = (box.min[axis] - from[axis]) / line[axis];
        const float atMax = (box.max[axis] - from[axis]) / line[axis];
        enter = std::max(enter, std::min(atMin, atMax));
        leave = std::min(leave, std::max(atMin, atMax));
    }
    // A negative `enter` means a start inside or past the box; 0 means a start on its surface,
    // heading in, and counts.
    if (enter < 0 || enter > 1 || enter > leave) return std::nullopt;
    return enter;
}

}  // namespace

void Physics::MarkChanged(Collider& collider) {
    if (collider.proxy == Collider::NoProxy) {
        if (freeProxies.empty()) {
            freeProxies.push_back(static_cast<int>(proxies.size()));
            proxies.emplace_back();
        }
        collider.proxy = freeProxies.back();
        freeProxies.pop_back();
        proxies[collider.proxy].collider = collider;
    }
    // The flag keeps a number from being listed twice.
    if (!std::exchange(proxies[collider.proxy].stale, true)) stale.push_back(collider.proxy);
}

void Physics::Forget(Collider& collider) {
    const int id = std::exchange(collider.proxy, Collider::NoProxy);
    if (id == Collider::NoProxy) return;
    // Queries must not turn up a number without a collider, because their users follow the
    // reference unchecked.
    Place(id, std::nullopt);
    proxies[id].collider = nullptr;
    std::erase_if(contacts,
                  [id](const auto& contact) { return contact.first.first == id || contact.first.second == id; });
    freeProxies.push_back(id);
}

void Physics::RefreshStale() {
    for (const int id : stale) {
        Proxy& proxy = proxies[id];
        proxy.stale = false;
        // A number can still be listed after `Forget` has emptied its proxy.
        if (!proxy.collider || !proxy.collider->IsLive()) {
            Place(id, std::nullopt);
            continue;
        }
        proxy.bounds = proxy.collider->WorldBounds();
        proxy.hasBody = bool(proxy.collider->AttachedBody());
        proxy.isFlat = proxy.collider->IsFlat();
        Place(id, SpatialGrid::Span(proxy.bounds));
        // Casts refresh too, between steps, so what they take off `stale` waits here for
        // `FindNewContacts`.
        if (!std::exchange(proxy.unchecked, true)) unchecked.push_back(id);
    }
    stale.clear();
}

void Physics::Place(int id, std::optional<SpatialGrid::Span> span) {
    Proxy& proxy = proxies[id];
    // `span` records where the grid holds the number, so that `Remove` gets the span that `Insert`
    // was given; without one, the number is not in the grid.
    if (proxy.span == span) return;
    if (proxy.span) grid.Remove(id, *proxy.span);
    if (span) grid.Insert(id, *span);
    proxy.span = span;
}

bool Physics::Touch(const Proxy& a, const Proxy& b) {
    return (a.hasBody || b.hasBody) && a.isFlat == b.isFlat && a.span && b.span && a.bounds.Overlaps(b.bounds);
}

void Physics::FindNewContacts() {
    for (const int id : unchecked) {
        Proxy& proxy = proxies[id];
        proxy.unchecked = false;
        if (!proxy.span) continue;
        grid.Query(proxy.bounds, nearby);
        for (const int other : nearby) {
            if (other == id || !Touch(proxy, proxies[other])) continue;
            const bool sameBody = &proxy.collider->BodyObject() == &proxies[other].collider->BodyObject();
            // `minmax` gives a pair one key, whichever of the two was checked, and `try_emplace`
            // leaves a known contact at `Stay`.
            if (!sameBody) contacts.try_emplace(std::minmax(id, other), Contact::Stage::Enter);
        }
    }
    unchecked.clear();
}

void Physics::Step() {
    RefreshStale();
    for (auto& [pair, stage] : contacts) {
        // Done before new contacts are added, or a fresh `Enter` would at once turn into `Stay`.
        stage = Touch(proxies[pair.first], proxies[pair.second]) ? Contact::Stage::Stay : Contact::Stage::Exit;
    }
    FindNewContacts();

    // Handlers cannot change `contacts`: colliders are forgotten only at the end of a frame.
    for (auto& [pair, stage] : contacts) {
        Collider& a = *proxies[pair.first].collider;
        Collider& b = *proxies[pair.second].collider;
        // A handler earlier in this loop may have switched one off; the contact then ends without
        // a message.
        if (!a.IsLive() || !b.IsLive()) {
            stage = Contact::Stage::Exit;
            continue;
        }
        const bool isTrigger = a.IsTrigger() || b.IsTrigger();
        Tell(a, {stage, isTrigger, a.IsFlat(), b});
        Tell(b, {stage, isTrigger, a.IsFlat(), a});
    }
    std::erase_if(contacts, [](const auto& contact) { return contact.second == Contact::Stage::Exit; });
}

void Physics::Tell(Collider& collider, const Contact& contact) {
    const auto tell = [&](const SceneObject& object) {
        const auto& components = object.Components();
        // The count is taken first, so components that a handler appends are not told this time.
        for (std::size_t index = 0, count = components.size(); index < count; ++index) {
            if (components[index]->IsLive()) components[index]->OnContact(contact);
        }
    };
    const SceneObject& body = collider.BodyObject();
    tell(collider.Owner());
    if (&body != &collider.Owner()) tell(body);
}

std::optional<CastHit> Physics::Cast(Vec3 from, Vec3 to, LayerMask layers) {
    RefreshStale();
    grid.Query({glm::min(from, to), glm::max(from, to)}, nearby);
    const float length = Distance(from, to);
    std::optional<CastHit> nearest;
    for (const int id : nearby) {
        const Proxy& proxy = proxies[id];
        const std::optional<float> fraction =
            proxy.isFlat ? std::nullopt : EntryFraction(proxy.bounds, from, to - from);
        if (!fraction || !layers.Contains(proxy.collider->Owner().GetLayer())) continue;
        // At equal distance, the first one found stays.
        if (nearest && nearest->distance <= *fraction * length) continue;
        nearest = CastHit{proxy.collider, from + (to - from) * *fraction, *fraction * length};
    }
    return nearest;
}

std::optional<CastHit> LineCast(Vec3 from, Vec3 to, LayerMask layers) {
    return WorldState<Physics>().Cast(from, to, layers);
}

std::optional<CastHit> RayCast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    // Normalising first makes `maxDistance` a length in world units.
    return LineCast(origin, origin + Normalized(direction) * maxDistance, layers);
}

}  // namespace Korvane
