/*
 * Loads what a playable character adds to the common character data, and handles its unlocking and
 * selection. The unlock state lives in Memory under a key made from `index`, not in the asset,
 * which is why even SetIsUnlocked can be const. Select changes nothing here and only broadcasts a
 * request that carries the index.
 */
#include "gameplay/characters/PlayerData.h"

#include <fmt/core.h>

#include "engine/graphics/Material.h"
#include "framework/actions/UIAction.h"
#include "gameplay/account/Memory.h"
#include "gameplay/characters/Player.h"
#include "gameplay/combat/HitRoutines.h"
#include "gameplay/session/FlowRoutines.h"
#include "gameplay/session/GameOverContextData.h"
#include "messages/AccountMessages.h"

namespace Korvane::Runvale {

void PlayerData::Describe(Fields<PlayerData>& fields) {
    // The ring-out and fall-out routines are required because their getters below dereference them
    // without a check.
    fields.Inherit<CharacterData>()
        .Require("onHitRoutine", &PlayerData::onHitRoutine)
        .Require("onRingOutRoutine", &PlayerData::onRingOutRoutine)
        .Require("onFallOutRoutine", &PlayerData::onFallOutRoutine)
        .Require("onRingOutCinematicRoutine", &PlayerData::onRingOutCinematicRoutine)
        .Require("onFallOutCinematicRoutine", &PlayerData::onFallOutCinematicRoutine)
        .Require("ringOutContextData", &PlayerData::ringOutContextData)
        .Require("fallOutContextData", &PlayerData::fallOutContextData)
        .Add("index", &PlayerData::index)
        .Add("price", &PlayerData::price)
        .Add("isAlwaysUnlocked", &PlayerData::isAlwaysUnlocked)
        .Add("onLockMaterial", &PlayerData::onLockMaterial)
        .Add("themeActions", &PlayerData::themeActions)
        .Bind("Unlock", &PlayerData::Unlock)
        .Bind("Select", &PlayerData::Select);
}

void PlayerData::OnLoaded() {
    // This override replaces the base's, so the checks on `moveTime` and `fallSpeed` run only
    // because of this call.
    CharacterData::OnLoaded();
    // The base declares `prefab` as a plain Character, so a prefab of another kind has to be
    // caught here.
    if (!prefab.As<Player>()) throw InvalidData("\"prefab\" must carry a Player");
}

const OnCharacterRingOutRoutine& PlayerData::OnRingOutRoutine() const {
    return *onRingOutRoutine;
}

const OnCharacterFallOutRoutine& PlayerData::OnFallOutRoutine() const {
    return *onFallOutRoutine;
}

std::string PlayerData::SaveKey() const {
    // Index 3 gives "Unlock_Character_3". Changing this format or an asset's index cuts it off
    // from the state already saved, and two assets with the same index share one state.
    return fmt::format("Unlock_Character_{0}", index);
}

bool PlayerData::CheckIsUnlocked() const {
    // A character that is always unlocked never reads Memory, so SetIsUnlocked(false) does not
    // lock it. For the others, 0 is the fallback and means locked.
    return isAlwaysUnlocked || Memory::i()->ReadInteger(SaveKey(), 0) != 0;
}

void PlayerData::SetIsUnlocked(bool value) const {
    Memory::i()->WriteInteger(SaveKey(), value ? 1 : 0);
}

void PlayerData::Select() const {
    Broadcast(CharacterSelectRequest{index});
}

}  // namespace Korvane::Runvale
