#pragma once

#include "framework/objects/MonoSingleton.h"
#include "messages/TrackMessages.h"

namespace Korvane::Runvale {

/// Runs down the track at its own pace, and faster while the player is ahead, so that whoever dawdles drops out of
/// view. The scene's main camera must be on or below its object.
class EndlessCamera : public MonoSingleton<EndlessCamera> {
public:
    static void Describe(Fields<EndlessCamera>& fields);

    void SetActivated(bool value) { activated = value; }
    /// Backward only, the top and right bounds do not count.
    bool CheckInCameraBound(Vec3 position, bool checkBackwardOnly) const;

private:
    void DoSubscribeEvents() override;
    void OnAfterFrame() override;
    void OnGameStart() { activated = true; }
    void OnGameOver() { activated = false; }
    void OnRequestCameraInitialize(const CameraInitializeRequest& request);
    void OnRequestCheckInCameraBound(const CheckInCameraBoundRequest& request, CheckInCameraBoundResponse& response);

    void InitializeCamera();
    void MoveCamera();
    Vec3 DesiredPosition() const;

    Vec3 targetOffset{0};
    float cameraRecenterRate = 0;  ///< The smoothing time, in frames.
    float cameraSpeed = 0;
    bool flipDirection = true;  ///< The track runs towards negative z.
    // In viewport coordinates.
    float outOfBoundXMin = -0.2f;
    float outOfBoundXMax = 1.2f;
    float outOfBoundYMin = -0.2f;
    float outOfBoundYMax = 1.2f;

    Ref<SceneObject> cameraTarget;
    Ref<SceneObject> tracker;  ///< What the camera really follows.
    bool activated = false;
    Vec3 velocity{0};
};

}  // namespace Korvane::Runvale
