/*
 * Relays calls to authored targets. OrvoManager logs a call and then invokes the matching event
 * with the same argument, holding no game state of its own. EndLevel reaches a single object
 * instead, through an operation name stored as text. AudioClipRepo only holds two clips for others
 * to read.
 */
#include "gameplay/relays/SceneRelays.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace Korvane::Runvale {

void OrvoManager::Describe(Fields<OrvoManager>& fields) {
    // These names are text, separate from the C++ members. Renaming a member leaves them as they
    // are, and changing one, even its spelling, breaks the authored data that uses it.
    fields.Add("isPersistant", &OrvoManager::isPersistant)
        .Add("nextLevelEvents", &OrvoManager::nextLevelEvents)
        .Add("potSmashEvents", &OrvoManager::potSmashEvents)
        .Add("coinPickupEvents", &OrvoManager::coinPickupEvents)
        .Add("lifeLostEvents", &OrvoManager::lifeLostEvents)
        .Add("playerDeadEvents", &OrvoManager::playerDeadEvents)
        .Add("cameraTreadmillEvents", &OrvoManager::cameraTreadmillEvents)
        .Bind("EndLevel", &OrvoManager::EndLevel)
        .Bind("SmashPot", &OrvoManager::SmashPot)
        .Bind("PickupCoin", &OrvoManager::PickupCoin)
        .Bind("PlayerLifeLost", &OrvoManager::PlayerLifeLost)
        .Bind("PlayerDead", &OrvoManager::PlayerDead)
        .Bind("CameraTreadmill", &OrvoManager::CameraTreadmill);
}

void OrvoManager::OnAwakeRoutine() {
    // Only the instance that the singleton resolves to is kept, so a duplicate in another scene is
    // not carried along as well.
    if (isPersistant && i() == Self()) KeepAcrossLoads(Owner());
}

void OrvoManager::EndLevel() const {
    Log::Message("Go to next level");
    nextLevelEvents.Invoke();
}

void OrvoManager::SmashPot(Vec3 position) const {
    Log::Message("Pot smashed");
    potSmashEvents.Invoke(position);
}

void OrvoManager::PickupCoin(Vec3 position) const {
    Log::Message("Coin picked up");
    coinPickupEvents.Invoke(position);
}

void OrvoManager::PlayerLifeLost(int currentLives) const {
    Log::Message("Player loses a life and now has {} lives", currentLives);
    // The count is passed on as it came. Reaching 0 does not raise the death events; PlayerDead
    // has to be called for that.
    lifeLostEvents.Invoke(currentLives);
}

void OrvoManager::PlayerDead() const {
    Log::Message("Player Dead");
    playerDeadEvents.Invoke();
}

void OrvoManager::CameraTreadmill() const {
    Log::Message("Game treadmill activated");
    cameraTreadmillEvents.Invoke();
}

void AudioClipRepo::Describe(Fields<AudioClipRepo>& fields) {
    // Neither clip is required, so a reader must be ready for null.
    fields.Add("spikeUp", &AudioClipRepo::spikeUp).Add("spikeDown", &AudioClipRepo::spikeDown);
}

void EndLevel::Describe(Fields<EndLevel>& fields) {
    fields.Add("nextLevelTargetObject", &EndLevel::nextLevelTargetObject)
        .Add("nextLevelFunctionName", &EndLevel::nextLevelFunctionName)
        .Bind("NextLevel", &EndLevel::NextLevel);
}

void EndLevel::NextLevel() const {
    // Does nothing without a target. The name is used only at the time of the call, so it has to
    // match an operation of whatever object is set then.
    if (nextLevelTargetObject) nextLevelTargetObject->CallByName(nextLevelFunctionName);
}

}  // namespace Korvane::Runvale
