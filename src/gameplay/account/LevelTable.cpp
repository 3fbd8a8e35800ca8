/*
 * Fills the level rows and checks each one as it loads, so that a lookup by level number hands
 * back a row with a positive experience need.
 */
#include "gameplay/account/LevelTable.h"

#include <algorithm>

namespace Korvane::Runvale {

void LevelData::Describe(Fields<LevelData>& fields) {
    fields.Add("level", &LevelData::level)
        .Add("requireExpToLevelUp", &LevelData::requireExpToLevelUp)
        .Add("levelUpAction", &LevelData::levelUpAction);
}

void LevelData::OnLoaded() {
    if (requireExpToLevelUp <= 0) throw InvalidData("\"requireExpToLevelUp\" must be above 0");
}

void LevelTable::Describe(Fields<LevelTable>& fields) {
    fields.Require("levelDataList", &LevelTable::levelDataList);
}

// Searches from the front, so of two rows for one level the first counts.
const LevelData& LevelTable::FindLevelData(int level) const {
    const auto row = std::ranges::find(levelDataList, level, &LevelData::level);
    return row == levelDataList.end() ? *levelDataList.back() : **row;
}

}  // namespace Korvane::Runvale
