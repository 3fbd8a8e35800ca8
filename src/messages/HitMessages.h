#pragma once

#include "messages/Forward.h"
#include "messages/IGameObjectData.h"

// Something touched the collider `target`. What follows from that is up to a routine asset.
namespace Korvane::Runvale {

struct BulletHitData {
    Ref<Bullet> bullet;
    Ref<Collider> target;

    Ref<SceneObject> TargetGameObject() const { return ObjectOf(target); }
};

struct EnemyHitData {
    Ref<Enemy> enemy;
    Ref<Collider> target;

    Ref<SceneObject> TargetGameObject() const { return ObjectOf(target); }
};

struct FollowerHitData {
    Ref<Follower> follower;
    Ref<Collider> target;

    Ref<SceneObject> TargetGameObject() const { return ObjectOf(target); }
};

struct ItemHitData {
    Ref<Item> item;
    Ref<Collider> target;
    const OnItemHitRoutine* routine = nullptr;

    Ref<SceneObject> TargetGameObject() const { return ObjectOf(target); }
};

struct PlayerHitData {
    Ref<Player> player;
    Ref<Collider> target;

    Ref<SceneObject> TargetGameObject() const { return ObjectOf(target); }
};

struct StageExitHitData {
    Ref<StageExit> prop;
    Ref<Collider> target;

    Ref<SceneObject> TargetGameObject() const { return ObjectOf(target); }
};

struct StageStartHitData {
    Ref<StageStart> prop;
    Ref<Collider> target;

    Ref<SceneObject> TargetGameObject() const { return ObjectOf(target); }
};

// These two are handed straight to a routine and never travel on the bus.

/// The character fell off the track.
struct CharacterFallOutData {
    Ref<CharacterController> character;

    Ref<SceneObject> TargetGameObject() const { return ObjectOf(character); }
};

/// The character dropped out of view.
struct CharacterRingOutData {
    Ref<CharacterController> character;

    Ref<SceneObject> TargetGameObject() const { return ObjectOf(character); }
};

}  // namespace Korvane::Runvale
