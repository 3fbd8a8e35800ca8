#pragma once

#include "gameplay/track/PatternContent.h"

namespace Korvane::Runvale {

/// One cell of a pattern, which borrows a tile and a prop from the pool.
///
/// Characters look for sliding ground and buttons on the cell's own object, and buttons for doors. Such content is
/// authored right on the cell: it is set up with the rest, but goes with the pattern instead of into the pool.
class PatternGrid : public Component {
public:
    static void Describe(Fields<PatternGrid>& fields);

    void Initialize(int stageIndex);
    void Deinitialize();
    /// Where `object` is this cell's tile, the cell will no longer return it to the pool.
    void ForgetTile(const SceneObject& object);

private:
    void Fill(Ref<PatternContent>& slot, Ref<PatternContent> prefab, float height, int stageIndex);
    void SetUp(PatternContent& content, int stageIndex);

    Ref<PatternTile> tilePrefab;
    Ref<PatternProp> propPrefab;
    Ref<PatternContent> tile;
    Ref<PatternContent> prop;
};

}  // namespace Korvane::Runvale
