/*
 * Maps each kind of easing to its curve, mostly GLM's, and pins both ends.
 */
#include "engine/core/Easing.h"

#include <glm/gtx/easing.hpp>

namespace Korvane {

float Eased(Ease ease, float t) {
    // Settled before the curves, whose rounding might just miss 0 or 1. It also gives `Step` its
    // jump: 0 until `t` reaches 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
        // GLM's own form of this one plays its first half backwards.
        case Ease::InOutBounce: return t < 0.5f ? glm::bounceEaseIn(2 * t) / 2 : glm::bounceEaseInOut(t);
    }
    // Reached only by a value outside the enum.
    return t;
}

}  // namespace Korvane
