#pragma once

#include "gameplay/track/PatternContent.h"

namespace Korvane {
class AudioSource;
}

namespace Korvane::Runvale {

enum class MovingPlatformDirection { Horizontal, Vertical };

/// A tile that shuttles along a rail, to either side of its cell, and rests for a moment at both ends.
class MovingPlatform : public PatternTile {
public:
    static void Describe(Fields<MovingPlatform>& fields);

    /// Where in the world the platform will be after that many seconds.
    Vec3 PositionIn(float seconds) const;

private:
    void OnLoaded() override;
    void SubInitialize() override;
    void AssignParts();
    void SetPlatformDirection();
    void SetRailLength();
    Routine Shuttle();
    Routine MoveToTarget();
    void ChangePlatformDirection();
    /// Along the tile's own x axis.
    float EndOfRail(bool positive) const;

    MovingPlatformDirection movingDirection = MovingPlatformDirection::Horizontal;
    float moveSpeed = 4;
    int positiveMoves = 0;  ///< In tiles.
    int negativeMoves = 0;
    bool movePositive = true;  ///< The way the first leg goes.
    float platformChangeDelay = 0.3f;

    Ref<SceneObject> platform;
    Ref<SceneObject> rail;
    Ref<AudioSource> myAudio;
    Task shuttle;
    bool headingPositive = true;
    Vec3 target{0};
    double restsUntil = 0;
};

}  // namespace Korvane::Runvale
