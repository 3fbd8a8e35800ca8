#pragma once

#include "engine/assets/Event.h"
#include "framework/objects/MonoSingleton.h"

namespace Korvane {

/// A loading screen. It lives for one load: enter animation, load, `SceneLoadData`, exit animation.
/// Its animations must end with the events `SetEntered` and `SetExited`; without an animator both are skipped.
class SceneLoader : public MonoSingleton<SceneLoader> {
public:
    static void Describe(Fields<SceneLoader>& fields);

    /// Loads behind a copy of `original`, taking at least `yieldDuration` seconds of real time. Does nothing while
    /// another loader lives.
    static void Load(const SceneLoader& original, int sceneIndex, float yieldDuration);

    void SetEntered() { isEntered = true; }
    void SetExited() { isExited = true; }

protected:
    virtual Routine Enter() { return Animate(enterAnimationTrigger, &SceneLoader::isEntered); }
    virtual Routine Exit() { return Animate(exitAnimationTrigger, &SceneLoader::isExited); }

private:
    Routine Run(int sceneIndex, float yieldDuration);
    Routine SwapScene(int sceneIndex, float yieldDuration);
    Routine Animate(std::string trigger, bool SceneLoader::*finished);

    std::string enterAnimationTrigger = "Enter";
    std::string exitAnimationTrigger = "Exit";
    Event<> onEnterAction;
    Event<> onExitAction;
    bool isEntered = false;
    bool isExited = false;
};

}  // namespace Korvane
