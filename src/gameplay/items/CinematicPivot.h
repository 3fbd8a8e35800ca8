#pragma once

#include "gameplay/track/PatternContent.h"
#include "messages/SessionMessages.h"

namespace Korvane {
class Animator;
class AnimatorStateData;
}  // namespace Korvane

namespace Korvane::Runvale {

/// A spot on a stage's last piece, to which one released follower walks and where it strikes a pose.
class CinematicPivot : public PatternProp {
public:
    static void Describe(Fields<CinematicPivot>& fields);

    /// A walk that is still under way stops where it is.
    void Play(const FollowerConsumeQueue& queue);

private:
    void SubInitialize() override { routine.Cancel(); }
    Routine Walk(Ref<SceneObject> character);
    Routine WalkLeg(Ref<SceneObject> character, Vec3 destination, const AnimatorStateData* motion);

    Ref<SceneObject> dummy;  ///< Where the follower ends.
    float moveSpeed = 0;     ///< How much the stride grows each second. Without any, the follower is put there at once.
    std::vector<const AnimatorStateData*> moveMotions;
    std::vector<const AnimatorStateData*> victoryMotions;
    Task routine;
};

}  // namespace Korvane::Runvale
