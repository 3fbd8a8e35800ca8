#pragma once

#include "engine/scene/Component.h"
#include "framework/effects/ITimedParticle.h"
#include "framework/effects/SoundAsset.h"

namespace Korvane {

/// Gives the component class `Base` the lifetime and the sound of a timed particle.
template <class Base>
class TimedParticleBase : public Base, public ITimedParticle {
public:
    static void Describe(Fields<TimedParticleBase>& fields) {
        fields.Add("yieldDuration", &TimedParticleBase::yieldDuration)
            .Add("lifetime", &TimedParticleBase::lifetime)
            .Add("onPlaySound", &TimedParticleBase::onPlaySound);
    }

    SceneObject& GameObject() const override { return this->Owner(); }
    float YieldDuration() const override { return yieldDuration; }
    float Lifetime() const override { return lifetime; }
    const SoundAsset* OnPlaySound() const override { return onPlaySound; }
    bool SoundPlayed() const override { return soundPlayed; }

protected:
    /// Lives one more frame; false once the lifetime is used up.
    bool Age() {
        if (lifetime <= lifetimeDelta) return false;
        if (onPlaySound && !std::exchange(soundPlayed, true)) onPlaySound->Play();
        lifetimeDelta += Time().delta;
        return true;
    }

    float lifetimeDelta = 0;
    bool soundPlayed = false;

private:
    float yieldDuration = 1;
    float lifetime = 4;
    const SoundAsset* onPlaySound = nullptr;
};

}  // namespace Korvane
