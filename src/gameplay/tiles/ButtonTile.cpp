/*
 * Passes a switch on to the connected tiles and shows its own state through the button's material.
 * `switchedOn` lets only the first call through until disabling clears it.
 */
#include "gameplay/tiles/ButtonTile.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"

namespace Korvane::Runvale {

void ButtonTile::Describe(Fields<ButtonTile>& fields) {
    fields.Add("onMaterial", &ButtonTile::onMaterial)
        .Add("offMaterial", &ButtonTile::offMaterial)
        .Add("switchConnectedTiles", &ButtonTile::switchConnectedTiles)
        .Add("button", &ButtonTile::button);
}

void ButtonTile::AssignParts() {
    // Without such a part, the authored `button` is kept.
    if (const Ref<SceneObject> part = FindPart("Button")) button = part;
}

void ButtonTile::SwitchOn() {
    if (switchedOn || !button) return;
    // Set before the loop, so that a connected tile that leads back here meets the guard and
    // doesn't go round forever.
    SetSwitchedOn(true);
    for (const Ref<ISwitchable>& connected : switchConnectedTiles) {
        if (connected) connected->SwitchOn();
    }
}

void ButtonTile::SetSwitchedOn(bool value) {
    switchedOn = value;
    const Ref<Renderer> renderer = button ? button->Find<Renderer>() : nullptr;
    if (renderer) renderer->SetMaterial(value ? onMaterial : offMaterial);
}

}  // namespace Korvane::Runvale
