#pragma once

#include "framework/actions/UIAction.h"
#include "gameplay/characters/CharacterModel.h"
#include "gameplay/track/IMaterialReplaceData.h"
#include "messages/Forward.h"

// A character's theme is a list of these actions, executed at the start of every game scene. Most only subscribe to the
// moments at which the world is built, so a theme ends with its scene.

namespace Korvane::Runvale {

class AnimatorRandomPlayData;
class SoundRandomPlayData;

/// A theme action that equips every player who is spawned.
class PlayerThemeAction : public UIAction {
public:
    void Execute() const final;

private:
    virtual void OnPlayerSpawn(SceneObject& player) const = 0;
};

/// Now and then the character plays a flourish, perhaps with a sound.
class RequestAttachPlayAnimation : public PlayerThemeAction {
public:
    static void Describe(Fields<RequestAttachPlayAnimation>& fields);

    const AnimatorRandomPlayData* animatorData = nullptr;
    const SoundRandomPlayData* soundData = nullptr;

private:
    void OnPlayerSpawn(SceneObject& player) const override;
};

/// Now and then the character shoots at the nearest enemy.
class RequestAttachPlayFire : public PlayerThemeAction {
public:
    static void Describe(Fields<RequestAttachPlayFire>& fields);

    const AnimatorRandomPlayData* animatorData = nullptr;
    const BulletData* bulletData = nullptr;
    float interval = 4;
    float duration = 1.5f;
    float fireDelay = 0.3f;

private:
    void OnLoaded() override;
    void OnPlayerSpawn(SceneObject& player) const override;
};

/// Now and then the character makes a sound.
class RequestAttachPlaySound : public PlayerThemeAction {
public:
    static void Describe(Fields<RequestAttachPlaySound>& fields);

private:
    void OnPlayerSpawn(SceneObject& player) const override;

    const SoundRandomPlayData* data = nullptr;
};

/// The character plays other animations in place of the usual ones.
class RequestReplacePlayerAnimation : public PlayerThemeAction {
public:
    static void Describe(Fields<RequestReplacePlayerAnimation>& fields);

private:
    void OnPlayerSpawn(SceneObject& player) const override;

    CharacterModel::NameReplacements replaceTriggerNameDictionary;
};

/// Hangs a particle on the camera.
class RequestAttachWeatherParticle : public UIAction {
public:
    static void Describe(Fields<RequestAttachWeatherParticle>& fields);
    void Execute() const override;

private:
    Ref<SceneObject> particlePrefab;
};

class RequestChangeMainLight : public UIAction {
public:
    static void Describe(Fields<RequestChangeMainLight>& fields);
    void Execute() const override;

private:
    Ref<Light> light;
};

/// Restyles every tile and prop as it is placed.
class RequestChangeTileMaterial : public UIAction, public IMaterialReplaceData {
public:
    static void Describe(Fields<RequestChangeTileMaterial>& fields);
    void Execute() const override;

    const Material* Replace() const override { return replace; }
    const std::vector<const Material*>& Blacklist() const override { return blacklist; }

private:
    const Material* replace = nullptr;
    std::vector<const Material*> blacklist;
};

/// A copy of `particle` right at `parent`.
Ref<SceneObject> AttachParticle(const SceneObject& particle, SceneObject& parent);

}  // namespace Korvane::Runvale
