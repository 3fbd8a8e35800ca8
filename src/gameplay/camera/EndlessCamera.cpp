/*
 * Drives a tracker object down the track, eases the camera after it, and answers whether a
 * position is still in view. An initialise request puts tracker and camera in place and leaves
 * them at rest; the start of the game sets them going and its end stops them.
 */
#include "gameplay/camera/EndlessCamera.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Scenes.h"
#include "messages/AppMessages.h"
#include "messages/SessionMessages.h"

namespace Korvane::Runvale {

void EndlessCamera::Describe(Fields<EndlessCamera>& fields) {
    fields.Add("targetOffset", &EndlessCamera::targetOffset)
        .Add("cameraRecenterRate", &EndlessCamera::cameraRecenterRate)
        .Add("cameraSpeed", &EndlessCamera::cameraSpeed)
        .Add("flipDirection", &EndlessCamera::flipDirection)
        .Add("outOfBoundXMin", &EndlessCamera::outOfBoundXMin)
        .Add("outOfBoundXMax", &EndlessCamera::outOfBoundXMax)
        .Add("outOfBoundYMin", &EndlessCamera::outOfBoundYMin)
        .Add("outOfBoundYMax", &EndlessCamera::outOfBoundYMax);
}

void EndlessCamera::DoSubscribeEvents() {
    SubscribeEvent<GameStartData>(&EndlessCamera::OnGameStart);
    SubscribeEvent<GameOverData>(&EndlessCamera::OnGameOver);
    SubscribeEvent(&EndlessCamera::OnRequestCameraInitialize);
    SubscribeEvent(&EndlessCamera::OnRequestCheckInCameraBound);
}

void EndlessCamera::OnRequestCameraInitialize(const CameraInitializeRequest& request) {
    cameraTarget = request.target;
    InitializeCamera();
}

void EndlessCamera::OnRequestCheckInCameraBound(const CheckInCameraBoundRequest& request,
                                                CheckInCameraBoundResponse& response) {
    response.isInCameraBound = CheckInCameraBound(request.position, request.checkBackwardOnly);
}

void EndlessCamera::InitializeCamera() {
    if (cameraTarget) {
        // An existing tracker is reused, so a later request only puts it back on the target.
        if (!tracker) {
            tracker = CreateObject("CameraTracker");
            Broadcast(MoveObjectToMainSceneRequest{tracker});
        }
        tracker->SetPosition(cameraTarget->Position());
        // `DesiredPosition` reads the tracker, which must therefore be placed first.
        Owner().SetPosition(DesiredPosition());
        activated = false;
    }
    Broadcast(CameraInitializeData{this});
}

void EndlessCamera::OnAfterFrame() {
    if (activated && cameraTarget) MoveCamera();
}

void EndlessCamera::MoveCamera() {
    const Vec3 onward = flipDirection ? -Axis::Forward : Axis::Forward;
    // A target that is behind counts as 0 and never slows the tracker. At a `cameraSpeed` of 5, a
    // target 3 units ahead makes it run at 8 units a second, one 3 units behind at 5.
    const float lead = std::max(glm::dot(cameraTarget->Position() - tracker->Position(), onward), 0.f);
    const float delta = Time().delta;
    tracker->SetPosition(tracker->Position() + onward * (cameraSpeed + lead) * delta);
    // The rate counts frames, so delta turns it into seconds: 10 frames of 0.02 s make 0.2 s.
    // `velocity` carries the smoothing from one frame to the next.
    Owner().SetPosition(SmoothDamp(Owner().Position(), DesiredPosition(), velocity, cameraRecenterRate * delta, delta));
}

Vec3 EndlessCamera::DesiredPosition() const {
    return Vec3(tracker->Position().x, Owner().Position().y, tracker->Position().z) + targetOffset;
}

bool EndlessCamera::CheckInCameraBound(Vec3 position, bool checkBackwardOnly) const {
    const Ref<Camera> camera = Camera::Main();
    // With no main camera, any position counts as in view.
    if (!camera) return true;
    const Vec3 point = camera->WorldToViewport(position);
    // The viewport spans 0 to 1. With the default minimum of -0.2, an x of -0.1 is still in bounds
    // and -0.3 is not.
    if (point.x < outOfBoundXMin || point.y < outOfBoundYMin) return false;
    return checkBackwardOnly || (point.x <= outOfBoundXMax && point.y <= outOfBoundYMax);
}

}  // namespace Korvane::Runvale
