#pragma once

#include "engine/scene/Component.h"

namespace Korvane::Runvale {

class AnimatorRandomPlayData;
class CharacterController;
class RequestAttachPlayAnimation;
class RequestAttachPlayFire;
class SoundRandomPlayData;

/// Something that the character on this object does once in every `interval` seconds of being activated.
class PlayActionOnModel : public Component {
public:
    virtual void Play() = 0;
    /// Also starts the count again.
    void SetInterval(float seconds);

protected:
    /// Plays one of the animations over the character's moves. False when the chance goes against it.
    bool PlayFlourish(const AnimatorRandomPlayData& animations) const;

    Ref<CharacterController> controller;

private:
    void OnCreate() override;
    void OnFrame() override;

    float interval = 5;
    float intervalDelta = 0;
};

class PlayAnimationOnModel : public PlayActionOnModel {
public:
    void Initialize(const RequestAttachPlayAnimation& action);
    void Play() override;

private:
    const RequestAttachPlayAnimation* data = nullptr;
};

class PlaySoundOnModel : public PlayActionOnModel {
public:
    void Initialize(const SoundRandomPlayData& sounds);
    void Play() override;

private:
    const SoundRandomPlayData* data = nullptr;
};

/// Plays an animation and shoots at the nearest enemy.
class FireOnModel : public PlayActionOnModel {
public:
    void Initialize(const RequestAttachPlayFire& action);
    void Play() override;

private:
    const RequestAttachPlayFire* data = nullptr;
};

}  // namespace Korvane::Runvale
