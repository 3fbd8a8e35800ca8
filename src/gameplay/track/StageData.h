#pragma once

#include <map>

#include "framework/tables/DataTableSingleton.h"
#include "framework/tables/WeightedValueTable.h"
#include "gameplay/track/Pattern.h"

namespace Korvane::Runvale {

class ItemData;
class OnStageExitHitRoutine;
class OnStageStartHitRoutine;

/// Interchangeable pieces.
class PatternGroup : public Asset {
public:
    static void Describe(Fields<PatternGroup>& fields);

    /// Those that may follow a piece with these open columns at its far edge.
    std::vector<Ref<Pattern>> Fitting(int entrances) const;

    std::vector<Ref<Pattern>> patternList;
};

struct WeightedPatternGroup : WeightedValue<const PatternGroup*> {};

/// What one stage is made of.
class StageData : public Asset {
public:
    static void Describe(Fields<StageData>& fields);

    int stageIndex = 0;
    const PatternGroup* startPattern = nullptr;
    const PatternGroup* endPattern = nullptr;
    const PatternGroup* connectorPattern = nullptr;  ///< Used when no loop piece fits.
    /// The loader drops a group that has once had no fitting piece, for as long as the game runs.
    mutable std::vector<WeightedPatternGroup> loopPatternList;
    /// The chance that an item shows. One without an entry always does.
    std::map<const ItemData*, float> itemProbabilityTable;
    int loopCount = 0;           ///< The least number of loop pieces.
    int friendRequireCount = 0;  ///< The end piece waits until the stage's friend count has reached this.
    const OnStageExitHitRoutine* onStageExitHitRoutine = nullptr;
    const OnStageStartHitRoutine* onStageStartHitRoutine = nullptr;

private:
    void OnLoaded() override;
};

class StageTable : public DataTableSingleton<StageTable, StageData> {
public:
    /// The last row stands for every stage that has none of its own.
    const StageData& FindStageData(int stageIndex) const;

private:
    void OnLoaded() override;
};

}  // namespace Korvane::Runvale
