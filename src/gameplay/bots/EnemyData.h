/*
 * Describes one kind of enemy: a bot plus the routines for its hits, its ring-outs and fall-outs,
 * and a run that it ends. The base class sees two of them as general character routines.
 */
#pragma once

#include "framework/tables/DataTableSingleton.h"
#include "gameplay/bots/BotData.h"

namespace Korvane {
class GameOverContextData;
}

namespace Korvane::Runvale {

class OnEnemyFallOutRoutine;
class OnEnemyHitRoutine;
class OnEnemyRingOutRoutine;
class OnGameOverCinematicRoutine;

class EnemyData : public BotData {
public:
    static void Describe(Fields<EnemyData>& fields);

    const OnCharacterRingOutRoutine& OnRingOutRoutine() const override;
    const OnCharacterFallOutRoutine& OnFallOutRoutine() const override;

    const OnEnemyHitRoutine* onHitRoutine = nullptr;
    // For a run that this enemy ends.
    const OnGameOverCinematicRoutine* onGameOverCinematicRoutine = nullptr;
    const GameOverContextData* gameOverContextData = nullptr;

private:
    void OnLoaded() override;

    // Held under the enemy type, so that routines of other kinds do not fit; OnRingOutRoutine
    // hands it out as the general one.
    const OnEnemyRingOutRoutine* onRingOutRoutine = nullptr;
    const OnEnemyFallOutRoutine* onFallOutRoutine = nullptr;
};

class EnemyTable : public DataTableSingleton<EnemyTable, EnemyData> {};

}  // namespace Korvane::Runvale
