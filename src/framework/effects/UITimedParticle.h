#pragma once

#include "framework/effects/TimedParticleBase.h"

namespace Korvane {

struct UITimedParticleEndRequest;

/// An effect on the screen, such as a speech bubble, that follows an object in the world and ends with it.
class UITimedParticle : public TimedParticleBase<Component> {
public:
    static void Describe(Fields<UITimedParticle>& fields);

    Ref<SceneObject> Pivot() const { return pivot; }
    void SetPivot(Ref<SceneObject> value);
    virtual void Dispose() { Owner().Destroy(); }

    /// Ends the particle if the request names its pivot. Whoever makes the particle subscribes this.
    bool OnEndRequest(const UITimedParticleEndRequest& request);

protected:
    void OnEnable() override { lifetimeDelta = 0; }
    void OnDisable() override { pivot = nullptr; }

private:
    void OnFrame() override;
    void OnAfterFrame() override;

    Ref<SceneObject> pivot;
    bool hasPivot = false;
};

}  // namespace Korvane
