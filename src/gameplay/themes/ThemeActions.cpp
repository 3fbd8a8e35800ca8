/*
 * Carries out a theme's changes to players, camera, light and track. Execute mostly just
 * subscribes a callback, and the work is done when the session reports a spawned player, a camera
 * or placed content; the change of light is broadcast at once instead. The callbacks hold the
 * action, and the components added to a player point to the action or its data, so both must live
 * as long as these are in use.
 */
#include "gameplay/themes/ThemeActions.h"

#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "gameplay/camera/EndlessCamera.h"
#include "gameplay/characters/AnimatorPlayData.h"
#include "gameplay/combat/BulletData.h"
#include "gameplay/session/GameManager.h"
#include "gameplay/themes/ModelActions.h"
#include "gameplay/themes/SoundRandomPlayData.h"
#include "gameplay/track/PatternContent.h"
#include "messages/AppMessages.h"
#include "messages/TrackMessages.h"

namespace Korvane::Runvale {

void PlayerThemeAction::Execute() const {
    // Without a session there is nothing to subscribe to, and the action is dropped, not put off.
    if (!GameManager::IsInitialized()) return;
    GameManager::i()->SubscribeThemeEvent([this](const PlayerSpawnData& spawn) { OnPlayerSpawn(*spawn.player); });
}

void RequestAttachPlayAnimation::Describe(Fields<RequestAttachPlayAnimation>& fields) {
    fields.Inherit<UIAction>()
        .Require("animatorData", &RequestAttachPlayAnimation::animatorData)
        .Add("soundData", &RequestAttachPlayAnimation::soundData);
}

void RequestAttachPlayAnimation::OnPlayerSpawn(SceneObject& player) const {
    // The component keeps a pointer to this action and reads the animations and the sound through
    // it at each Play.
    player.Add<PlayAnimationOnModel>()->Initialize(*this);
}

void RequestAttachPlayFire::Describe(Fields<RequestAttachPlayFire>& fields) {
    fields.Inherit<UIAction>()
        .Require("animatorData", &RequestAttachPlayFire::animatorData)
        .Require("bulletData", &RequestAttachPlayFire::bulletData)
        .Add("interval", &RequestAttachPlayFire::interval)
        .Add("duration", &RequestAttachPlayFire::duration)
        .Add("fireDelay", &RequestAttachPlayFire::fireDelay);
}

// Stops a bullet without projectiles while the data is loading, so that the mistake doesn't wait
// for the first shot. It reads `bulletData` directly, which is why that field is required.
void RequestAttachPlayFire::OnLoaded() {
    if (bulletData->availableProjectilePrefabs.empty())
        throw InvalidData("\"bulletData\" must have a template to fire");
}

void RequestAttachPlayFire::OnPlayerSpawn(SceneObject& player) const {
    player.Add<FireOnModel>()->Initialize(*this);
}

void RequestAttachPlaySound::Describe(Fields<RequestAttachPlaySound>& fields) {
    fields.Inherit<UIAction>().Require("data", &RequestAttachPlaySound::data);
}

void RequestAttachPlaySound::OnPlayerSpawn(SceneObject& player) const {
    // Hands over the sound set and not the action, so the interval is the one written in the set.
    player.Add<PlaySoundOnModel>()->Initialize(*data);
}

void RequestReplacePlayerAnimation::Describe(Fields<RequestReplacePlayerAnimation>& fields) {
    fields.Inherit<UIAction>().Add("replaceTriggerNameDictionary",
                                   &RequestReplacePlayerAnimation::replaceTriggerNameDictionary);
}

void RequestReplacePlayerAnimation::OnPlayerSpawn(SceneObject& player) const {
    // The player needs a CharacterModel at or below it by the time it is spawned.
    player.FindInChildren<CharacterModel>()->SetReplaceTriggerNameDictionary(replaceTriggerNameDictionary);
}

void RequestAttachWeatherParticle::Describe(Fields<RequestAttachWeatherParticle>& fields) {
    fields.Inherit<UIAction>().Require("particlePrefab", &RequestAttachWeatherParticle::particlePrefab);
}

void RequestAttachWeatherParticle::Execute() const {
    if (!GameManager::IsInitialized()) return;
    // The particle becomes a child of the camera's object, so it follows the view. The theme has
    // to be executed before the camera reports itself, or this callback misses it.
    GameManager::i()->SubscribeThemeEvent(
        [this](const CameraInitializeData& data) { AttachParticle(*particlePrefab, data.camera->Owner()); });
}

void RequestChangeMainLight::Describe(Fields<RequestChangeMainLight>& fields) {
    fields.Inherit<UIAction>().Require("light", &RequestChangeMainLight::light);
}

void RequestChangeMainLight::Execute() const {
    // Needs no check for a session, because it goes out as a message and subscribes to nothing.
    Broadcast(ChangeMainLightRequest{light});
}

void RequestChangeTileMaterial::Describe(Fields<RequestChangeTileMaterial>& fields) {
    fields.Inherit<UIAction>()
        .Require("replace", &RequestChangeTileMaterial::replace)
        .Add("blacklist", &RequestChangeTileMaterial::blacklist);
}

void RequestChangeTileMaterial::Execute() const {
    if (!GameManager::IsInitialized()) return;
    GameManager::i()->SubscribeThemeEvent(
        [this](const PatternContentInitializeData& data) { data.content->ChangeMaterial(*this); });
}

// The parent's position and rotation are only where the copy starts; being its child, it then
// moves along with it.
Ref<SceneObject> AttachParticle(const SceneObject& particle, SceneObject& parent) {
    return Instantiate(particle, parent.Position(), parent.Rotation(), parent);
}

}  // namespace Korvane::Runvale
