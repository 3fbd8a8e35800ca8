#pragma once

#include "engine/animation/Animator.h"

namespace Korvane::Runvale {

class CharacterController;

/// Ties the animator on its object to a character.
class AnimatorController : public Component {
public:
    void Initialize(Ref<CharacterController> owningController) {
        controller = owningController;
        myAnimator = Owner().Find<Animator>();
    }

    Ref<CharacterController> controller;
    Ref<Animator> myAnimator;
};

}  // namespace Korvane::Runvale
