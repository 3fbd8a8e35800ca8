#pragma once

#include "framework/effects/TimedParticleBase.h"
#include "framework/objects/Subscriptions.h"

namespace Korvane {

struct UITimedParticleEndRequest;

/// An effect on the screen, such as a speech bubble, that follows an object in the world and ends with it.
class UITimedParticle : public TimedParticleBase<Component> {
public:
    static void Describe(Fields<UITimedParticle>& fields);

    Ref<SceneObject> Pivot() const { return pivot; }
    void SetPivot(Ref<SceneObject> value);
    virtual void Dispose() { Owner().Destroy(); }

    /// Ends the particle if the request names its pivot.
    bool OnEndRequest(const UITimedParticleEndRequest& request);
    /// Subscribes `OnEndRequest` for as long as the particle lives.
    void ListenForEnd();

protected:
    void OnEnable() override { lifetimeDelta = 0; }
    void OnDisable() override { pivot = nullptr; }

private:
    void OnFrame() override;
    void OnAfterFrame() override;

    Ref<SceneObject> pivot;
    bool hasPivot = false;
    Subscriptions subscriptions{*this};
};

}  // namespace Korvane
