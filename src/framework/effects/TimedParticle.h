#pragma once

#include "framework/effects/TimedParticleBase.h"
#include "framework/pool/PoolObject.h"

namespace Korvane {

/// An effect in the world that returns to the pool after its lifetime.
class TimedParticle : public TimedParticleBase<PoolObject> {
protected:
    void OnEnableRoutine() override { lifetimeDelta = 0; }
    void OnDisposeRoutine() override { soundPlayed = false; }

private:
    void OnFrame() override {
        if (!Age()) Dispose();
    }
};

}  // namespace Korvane
