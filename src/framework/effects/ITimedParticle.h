#pragma once

namespace Korvane {

class SceneObject;
class SoundAsset;

/// An effect that ends by itself.
class ITimedParticle {
public:
    virtual ~ITimedParticle() = default;

    virtual SceneObject& GameObject() const = 0;
    /// Seconds that a caller should wait for the effect.
    virtual float YieldDuration() const = 0;
    virtual float Lifetime() const = 0;
    /// Played once in each use; may be null.
    virtual const SoundAsset* OnPlaySound() const = 0;
    virtual bool SoundPlayed() const = 0;
};

}  // namespace Korvane
