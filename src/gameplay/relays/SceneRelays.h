#pragma once

#include "engine/assets/Event.h"
#include "framework/objects/MonoSingleton.h"

// Components that no code calls: a scene binds its events to them, and they pass the calls on to authored targets.

namespace Korvane {
class AudioClip;
}

namespace Korvane::Runvale {

using MyVector3Event = Event<Vec3>;
using MyIntEvent = Event<int>;

/// Logs each call and passes it on.
class OrvoManager : public MonoSingleton<OrvoManager> {
public:
    static void Describe(Fields<OrvoManager>& fields);

    void EndLevel() const;
    void SmashPot(Vec3 position) const;
    void PickupCoin(Vec3 position) const;
    void PlayerLifeLost(int currentLives) const;
    void PlayerDead() const;
    void CameraTreadmill() const;

private:
    void OnAwakeRoutine() override;

    bool isPersistant = true;  ///< Survives scene loads.
    Event<> nextLevelEvents;
    MyVector3Event potSmashEvents;
    MyVector3Event coinPickupEvents;
    MyIntEvent lifeLostEvents;
    Event<> playerDeadEvents;
    Event<> cameraTreadmillEvents;
};

class AudioClipRepo : public MonoSingleton<AudioClipRepo> {
public:
    static void Describe(Fields<AudioClipRepo>& fields);

    const AudioClip* spikeUp = nullptr;
    const AudioClip* spikeDown = nullptr;
};

/// Calls an operation of another object by its name.
class EndLevel : public Component {
public:
    static void Describe(Fields<EndLevel>& fields);

    void NextLevel() const;

private:
    Ref<SceneObject> nextLevelTargetObject;
    std::string nextLevelFunctionName;
};

}  // namespace Korvane::Runvale
