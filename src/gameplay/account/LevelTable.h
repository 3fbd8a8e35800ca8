#pragma once

#include "framework/actions/UIAction.h"
#include "framework/objects/MonoSingleton.h"

namespace Korvane::Runvale {

class LevelData : public Asset {
public:
    static void Describe(Fields<LevelData>& fields);

    int level = 0;
    int requireExpToLevelUp = 0;                 ///< To rise from this level to the next.
    std::vector<const UIAction*> levelUpAction;  ///< Executed when this level is reached.

private:
    void OnLoaded() override;
};

class LevelTable : public MonoSingleton<LevelTable> {
public:
    static void Describe(Fields<LevelTable>& fields);

    /// The last row stands for every level that has none of its own.
    const LevelData& FindLevelData(int level) const;

private:
    std::vector<const LevelData*> levelDataList;
};

}  // namespace Korvane::Runvale
