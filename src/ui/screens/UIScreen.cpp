/*
 * Runs a screen's opening and closing as routines: first the hook, then the animation if there is
 * an animator, then the second hook and the authored event.
 */
#include "ui/screens/UIScreen.h"

#include "engine/animation/Animator.h"

namespace Korvane {
namespace {

/// Ends one frame after the first look that finds the animator elsewhere.
Routine WaitUntilLeft(Ref<Animator> animator, std::string state) {
    for (bool inState = true; inState;) {
        inState = animator->IsInState(state);
        co_await NextFrame();
    }
}

}  // namespace

Routine UIScreen::OpenRoutine(Ref<SceneObject> screen, Hook before, Hook after) const {
    before();
    if (const Ref<Animator> animator = screen->Find<Animator>()) {
        animator->Play(openAnimationStateName);
        co_await WaitUntilLeft(animator, openAnimationStateName);
    }
    after();
    afterOpenAction.Invoke();
}

Routine UIScreen::CloseRoutine(Ref<SceneObject> screen, Hook before, Hook after) const {
    before();
    if (const Ref<Animator> animator = screen->Find<Animator>()) {
        animator->Play(closeAnimationStateName);
        // The first look comes a frame after `Play`, so a closing state that is entered only by
        // then is still waited for.
        co_await NextFrame();
        co_await WaitUntilLeft(animator, closeAnimationStateName);
    }
    after();
    afterCloseAction.Invoke();
    // Comes last, because the hooks and `afterCloseAction` belong to the screen that goes away
    // here.
    screen->Destroy();
}

}  // namespace Korvane
