#pragma once

#include "engine/scene/Component.h"

namespace Korvane {

/// Makes the colliders on and below its object report contacts. Nothing is ever pushed.
class Body final : public Component {
protected:
    void OnEnable() override { RefreshColliders(); }
    void OnDisable() override { RefreshColliders(); }

private:
    void RefreshColliders();
};

/// A box that casts can hit and other boxes can touch. In the world it is the axis-aligned box around its turned
/// shape. Switch it on and off with `SetEnabled`.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    Bounds WorldBounds() const;
    void SetShape(Vec3 localCenter, Vec3 localSize);
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { isTrigger = value; }
    /// Flat colliders touch only each other, and casts pass through them.
    bool IsFlat() const { return flat; }

    /// The nearest live body on this object or above it.
    Ref<Body> AttachedBody() const;
    /// The object of that body, or else this collider's own.
    SceneObject& BodyObject() const;

protected:
    explicit Collider(bool isFlat) : flat(isFlat) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Body;
    friend class Physics;

    void OnPoseChanged() override;

    static constexpr int NoProxy = -1;

    Vec3 center{0};
    Vec3 size{1};
    bool isTrigger = false;
    bool flat;
    int proxy = NoProxy;
};

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(false) {}
};

/// A rectangle in the x-y plane: a box whose depth plays no part.
class BoxCollider2D : public Collider {
public:
    BoxCollider2D() : Collider(true) {}
};

/// Two colliders touch, one of them with a body. The objects of both hear of it, and so do those of their bodies.
struct Contact {
    enum class Stage { Enter, Stay, Exit };

    Stage stage = Stage::Enter;
    bool isTrigger = false;  ///< Either collider is a trigger; otherwise this is a collision.
    bool isFlat = false;
    Ref<Collider> other;
};

}  // namespace Korvane
