#pragma once

#include <map>
#include <optional>

#include "engine/physics/Casts.h"
#include "engine/physics/SpatialGrid.h"

namespace Korvane {

/// Knows where all colliders are. It works only on those that have changed and on pairs that touch.
class Physics {
public:
    /// The collider has moved or been switched, or its body has.
    void MarkChanged(Collider& collider);
    void Forget(Collider& collider);

    /// Finds and delivers the contacts of one physics step.
    void Step();
    std::optional<CastHit> Cast(Vec3 from, Vec3 to, LayerMask layers);

private:
    /// A collider as last seen. Contacts are ordered by proxy number, which is the same in every run.
    struct Proxy {
        Ref<Collider> collider;
        Bounds bounds;
        std::optional<SpatialGrid::Span> span;  ///< Set while the collider is live.
        bool hasBody = false;
        bool isFlat = false;
        bool stale = false;
        bool unchecked = false;
    };
    using Pair = std::pair<int, int>;

    static void Tell(Collider& collider, const Contact& contact);
    static bool Touch(const Proxy& a, const Proxy& b);

    void RefreshStale();
    void Place(int id, std::optional<SpatialGrid::Span> span);
    void FindNewContacts();

    std::vector<Proxy> proxies;
    std::vector<int> freeProxies;
    std::vector<int> stale;      ///< Changed since their bounds were taken.
    std::vector<int> unchecked;  ///< Changed since the last step.
    SpatialGrid grid;
    std::map<Pair, Contact::Stage> contacts;
    std::vector<int> nearby;
};

}  // namespace Korvane
