/*
 * Runs one loading screen from a static call to its own destruction. Load makes the copy and
 * starts Run on it, which waits for the enter animation, the scene swap and the exit animation in
 * that order. The animations report back through two flags that Animate polls once a frame.
 */
#include "framework/scenes/SceneLoader.h"

#include "engine/animation/Animator.h"
#include "messages/AppMessages.h"

namespace Korvane {

void SceneLoader::Describe(Fields<SceneLoader>& fields) {
    fields.Add("enterAnimationTrigger", &SceneLoader::enterAnimationTrigger)
        .Add("exitAnimationTrigger", &SceneLoader::exitAnimationTrigger)
        .Add("onEnterAction", &SceneLoader::onEnterAction)
        .Add("onExitAction", &SceneLoader::onExitAction)
        .Bind("SetEntered", &SceneLoader::SetEntered)
        .Bind("SetExited", &SceneLoader::SetExited);
}

void SceneLoader::Load(const SceneLoader& original, int sceneIndex, float yieldDuration) {
    if (IsInitialized()) return;
    const Ref<SceneLoader> loader = Instantiate(original);
    loader->StartRoutine(loader->Run(sceneIndex, yieldDuration));
}

Routine SceneLoader::Run(int sceneIndex, float yieldDuration) {
    // The load replaces the current scene, and this object has to outlive it to finish the
    // routine.
    KeepAcrossLoads(Owner());
    co_await Enter();
    onEnterAction.Invoke();
    co_await SwapScene(sceneIndex, yieldDuration);
    co_await Exit();
    onExitAction.Invoke();
    Owner().Destroy();
}

Routine SceneLoader::SwapScene(int sceneIndex, float yieldDuration) {
    // Taken before the load starts, so load time counts towards the minimum: with 1 second asked
    // for and 0.4 spent loading, 0.6 remain.
    const double earliestEnd = Time().realNow + yieldDuration;
    const SceneLoad load = LoadSceneAsync(sceneIndex);
    while (!load.IsDone() || Time().realNow < earliestEnd) co_await NextFrame();
    Broadcast(SceneLoadData{{sceneIndex}, LoadSceneMode::Single});
}

Routine SceneLoader::Animate(std::string trigger, bool SceneLoader::*finished) {
    const Ref<Animator> animator = Owner().Find<Animator>();
    if (!animator) co_return;
    // Cleared before the trigger is set, so that an event raised by this animation is not wiped.
    this->*finished = false;
    animator->SetTrigger(trigger);
    while (!(this->*finished)) co_await NextFrame();
}

}  // namespace Korvane
