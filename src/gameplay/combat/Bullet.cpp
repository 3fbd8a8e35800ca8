/*
 * Moves a pooled projectile forward until its range is spent and broadcasts what it touches,
 * leaving the consequences to the listeners. A launched bullet gets its data and stage before it
 * flies, while one with authored data can fly without that step. Physics steps and the frame
 * update share the time of a long frame through secondsFlownEarly. Distance adds up in
 * currentMoveDistance, which the pool reset clears for the next flight.
 */
#include "gameplay/combat/Bullet.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "framework/effects/SoundAsset.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/characters/Player.h"
#include "gameplay/session/Blackboard.h"
#include "gameplay/session/GameManager.h"
#include "messages/AppMessages.h"

namespace Korvane::Runvale {

void Bullet::Describe(Fields<Bullet>& fields) {
    fields.Add("data", &Bullet::data);
}

Bullet& Bullet::Launch(const BulletData& kind, int stageIndex, const SceneObject& muzzle) {
    const Ref<Bullet> look = Rng().Pick(kind.availableProjectilePrefabs);
    Bullet& bullet = *look->Spawn(muzzle.Position(), muzzle.Rotation()).As<Bullet>();
    bullet.Initialize(stageIndex, kind);
    bullet.Broadcast(MoveObjectToMainSceneRequest{bullet.Owner()});
    return bullet;
}

void Bullet::Initialize(int stage, const BulletData& kind) {
    stageIndex = stage;
    data = &kind;
    // The data must be set by now, because subscribing reads its disposeOnStageClear.
    SubscribeEvents();
}

void Bullet::DoSubscribeEvents() {
    if (data->disposeOnStageClear) SubscribeEvent(&Bullet::OnStageClear);
}

void Bullet::OnResetRoutine() {
    ownFlight.reset();
    currentMoveDistance = 0;
    secondsFlownEarly = 0;
    flyingSoundPlayed = false;
}

void Bullet::OnDisposeRoutine() {
    UnsubscribeEvents();
    UnbindGrid(*this);
}

float Bullet::RangeLeft() const {
    // With a tile size of 5, a range of 2 tiles is 10 units, so 6 are left after a flight of 4.
    const float tiles = ownFlight ? ownFlight->distanceInTiles : data->maxDistanceInTiles;
    return tiles * GameSettings::Instance().tileSize - currentMoveDistance;
}

bool Bullet::CanFly() const {
    return GameManager::IsInitialized() && data;
}

// A long frame is flown step by step: in one leap, the bullet could pass through whoever comes towards it.
void Bullet::OnPhysicsStep() {
    if (Time().delta <= PhysicsStep || !CanFly() || RangeLeft() <= 0) return;
    // With a physics step of 0.02, a frame of 0.05 seconds is flown as 0.02, 0.02 and 0.01. The
    // minimum keeps the steps from flying longer than the frame lasts.
    const float seconds = std::min(PhysicsStep, Time().delta - secondsFlownEarly);
    Move(seconds);
    secondsFlownEarly += seconds;
}

void Bullet::OnFrame() {
    if (!CanFly()) return;
    // The range is tested before the move, so the last move may overshoot it a little and the
    // bullet goes on the next frame.
    if (RangeLeft() <= 0) return Dispose();
    // Flies what the physics steps have left of the frame, and clears their share so that the next
    // frame starts from 0.
    Move(Time().delta - std::exchange(secondsFlownEarly, 0.f));
    PlayFlyingSoundNearPlayer();
}

void Bullet::Move(float seconds) {
    const float step = seconds * Speed();
    if (step == 0) return;
    currentMoveDistance += step;
    Owner().SetLocalPosition(Owner().LocalPosition() + Owner().Forward() * step);
}

void Bullet::PlayFlyingSoundNearPlayer() {
    if (flyingSoundPlayed || !data->flyingSound) return;
    const Ref<Player> player = Blackboard::i()->activePlayer;
    if (!player || Distance(player->Owner().Position(), Owner().Position()) >= data->flyingSoundDistance) return;
    // On the session, so that the sound outlives the bullet.
    GameManager::i()->StartRoutine(data->flyingSound->Fade(data->flyingSoundLifetime));
    // Set only once the sound has started, so a bullet that is still too far away tries again on
    // its next frame.
    flyingSoundPlayed = true;
}

void Bullet::OnTriggerEnter(Collider& other) {
    // A bullet without data stays silent here, which lets the hit routines dereference Data() once
    // they know that the bullet exists.
    if (IsInitialized() && data) Broadcast(BulletHitData{this, other});
}

void Bullet::OnStageClear(const StageClearData& cleared) {
    if (cleared.stageIndex == stageIndex) Dispose();
}

}  // namespace Korvane::Runvale
