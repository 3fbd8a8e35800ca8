/*
 * Brings a follower to the dummy's spot and has it play a random victory motion there. With a
 * speed above 0 and a move motion to pick, Walk takes it along two straight legs, first in z and
 * then in x; otherwise it is put there at once with the dummy's rotation. Play cancels the running
 * routine before it starts another, so a pivot moves one follower at a time.
 */
#include "gameplay/items/CinematicPivot.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "framework/animation/AnimatorStateData.h"
#include "gameplay/bots/Follower.h"

namespace Korvane::Runvale {
namespace {

constexpr float NearlyOver = 0.9f;
constexpr float LoopFade = 0.1f;

void PlayOn(const SceneObject& character, const AnimatorStateData& state) {
    if (const Ref<Animator> animator = character.FindInChildren<Animator>()) state.ApplyTo(*animator);
}

}  // namespace

void CinematicPivot::Describe(Fields<CinematicPivot>& fields) {
    fields.Require("dummy", &CinematicPivot::dummy)
        .Add("moveSpeed", &CinematicPivot::moveSpeed)
        .Add("moveMotions", &CinematicPivot::moveMotions)
        .Add("victoryMotions", &CinematicPivot::victoryMotions);
}

void CinematicPivot::Play(const FollowerConsumeQueue& queue) {
    routine.Cancel();
    routine = StartRoutine(Walk(queue.follower->Owner()));
}

Routine CinematicPivot::Walk(Ref<SceneObject> character) {
    const Vec3 start = character->Position();
    const Vec3 spot = dummy->Position();
    if (moveSpeed > 0 && !moveMotions.empty()) {
        const AnimatorStateData* motion = Rng().Pick(moveMotions);
        PlayOn(*character, *motion);
        // Both points keep the starting height. From (0, 0, 0) to a dummy at (4, 1, 10) the corner
        // is (0, 0, 10) and the end (4, 0, 10).
        const Vec3 corner(start.x, start.y, spot.z), end(spot.x, start.y, spot.z);
        co_await WalkLeg(character, corner, motion);
        co_await WalkLeg(character, end, motion);
    } else {
        character->SetPose(spot, dummy->Rotation());
        co_await Seconds(std::max(moveSpeed, 0.f) * Time().delta);
    }
    // The character is tested again because it may have gone during the waits above.
    if (character && !victoryMotions.empty()) PlayOn(*character, *Rng().Pick(victoryMotions));
}

// The follower can be ringed out at any wait.
Routine CinematicPivot::WalkLeg(Ref<SceneObject> character, Vec3 destination, const AnimatorStateData* motion) {
    if (!character) co_return;
    const Ref<Animator> animator = character->FindInChildren<Animator>();
    Vec3 characterPosition = character->Position();
    // The stride starts at 0 on each leg and grows, so the follower speeds up: at speed 2 and
    // frames of 0.5 the strides are 0, 1, 2 and 3, which puts it 0, 1, 3 and 6 along.
    for (float stride = 0; character && !Approximately(characterPosition, destination);) {
        // Fading into the same state again at nine tenths of its length keeps the motion going on
        // a leg that outlasts it.
        if (animator && animator->NormalizedTime() >= NearlyOver) animator->CrossFade(motion->stateName, LoopFade);
        // The stride is taken once a frame, so a pause must hold it back.
        if (Time().delta > 0) characterPosition = MoveTowards(characterPosition, destination, stride);
        character->LookAt(destination);
        character->SetPosition(characterPosition);
        stride += moveSpeed * Time().delta;
        co_await NextFrame();
    }
}

}  // namespace Korvane::Runvale
