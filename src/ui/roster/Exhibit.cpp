/*
 * Instantiates the row's prefab and turns off its controller and its Character component, but
 * leaves the object itself active so that it can still animate.
 */
#include "ui/roster/Exhibit.h"

#include "engine/scene/Scenes.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/PlayerData.h"

namespace Korvane::Runvale {

SceneObject& SpawnExhibit(const PlayerData& row, Ref<SceneObject> parent) {
    Character& character = *Instantiate(*row.prefab, parent);
    character.GetController().SetEnabled(false);
    character.SetEnabled(false);
    return character.Owner();
}

}  // namespace Korvane::Runvale
