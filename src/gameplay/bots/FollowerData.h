/*
 * Holds the data record of a follower bot and the table that gives access to these records. The
 * ring-out and fall-out routines are private and leave through the overridden getters, so code
 * that knows only the character base, such as `CharacterController`, can start them without
 * knowing the bot's kind.
 */
#pragma once

#include "framework/tables/DataTableSingleton.h"
#include "gameplay/bots/BotData.h"

namespace Korvane::Runvale {

class OnFollowerFallOutRoutine;
class OnFollowerHitRoutine;
class OnFollowerRingOutRoutine;

class FollowerData : public BotData {
public:
    static void Describe(Fields<FollowerData>& fields);

    const OnCharacterRingOutRoutine& OnRingOutRoutine() const override;
    const OnCharacterFallOutRoutine& OnFallOutRoutine() const override;

    // Both play at the player.
    const FXPlayData* onRescueFX = nullptr;
    const FXPlayData* onReleaseFX = nullptr;
    const OnFollowerHitRoutine* onHitRoutine = nullptr;
    int exp = 10;  ///< What a follower really earns is in the settings.

private:
    void OnLoaded() override;

    const OnFollowerRingOutRoutine* onRingOutRoutine = nullptr;
    const OnFollowerFallOutRoutine* onFallOutRoutine = nullptr;
};

class FollowerTable : public DataTableSingleton<FollowerTable, FollowerData> {};

}  // namespace Korvane::Runvale
