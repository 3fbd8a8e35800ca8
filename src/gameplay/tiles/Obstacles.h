#pragma once

#include "gameplay/tiles/TileInterfaces.h"
#include "gameplay/track/PatternContent.h"

namespace Korvane {
class FXPlayData;
class TimedDestroy;
}  // namespace Korvane

namespace Korvane::Runvale {

/// A prop that only stands there. Whether it is in the way is up to its collider's tag.
class Barrier : public PatternProp {};

// A bump makes these two show an effect, but they stay and keep blocking. Their collider belongs two levels down.

class Pot : public PatternTile, public ISmashable {
public:
    static void Describe(Fields<Pot>& fields);

    void Smash(float delay) override;

private:
    void SubInitialize() override {}
    void DestroyMe();

    Ref<TimedDestroy> destructionPE;
};

class Smashable : public PatternProp, public ISmashable {
public:
    static void Describe(Fields<Smashable>& fields);

    void Smash(float delay) override;

private:
    void SmashNow();

    const FXPlayData* onSmashFX = nullptr;
};

}  // namespace Korvane::Runvale
