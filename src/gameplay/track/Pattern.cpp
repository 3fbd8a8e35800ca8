/*
 * Checks a piece's length on loading, fills its cells on its first frame and takes it down again.
 * The stage index must be set before that frame.
 */
#include "gameplay/track/Pattern.h"

#include "gameplay/characters/Character.h"
#include "gameplay/track/PatternGrid.h"

namespace Korvane::Runvale {

void Pattern::Describe(Fields<Pattern>& fields) {
    fields.Add("length", &Pattern::length)
        .Add("entrancesTop", &Pattern::entrancesTop)
        .Add("entrancesBottom", &Pattern::entrancesBottom);
}

void Pattern::OnLoaded() {
    if (length < 1) throw InvalidData("a piece must be at least one tile long");
}

void Pattern::OnFirstFrame() {
    for (const Ref<PatternGrid>& grid : Owner().FindAllInChildren<PatternGrid>()) grid->Initialize(stageIndex);
}

void Pattern::Dispose() {
    for (const Ref<Character>& character : Owner().FindAllInChildren<Character>()) character->Dispose();
    // The cells have to give back their content before the owner is destroyed.
    for (const Ref<PatternGrid>& grid : Owner().FindAllInChildren<PatternGrid>()) grid->Deinitialize();
    Owner().Destroy();
}

}  // namespace Korvane::Runvale
