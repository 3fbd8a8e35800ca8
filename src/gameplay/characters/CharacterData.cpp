/*
 * Names the authored fields of a character's data, checks the loaded values, and splits the four
 * movement styles by how a character moves. Jumps and IsContinuous cut the same enum along
 * different lines, so the movement code can ask about hopping and about keeping on separately.
 */
#include "gameplay/characters/CharacterData.h"

#include "engine/graphics/Material.h"
#include "framework/effects/FXPlayData.h"
#include "gameplay/characters/AnimatorPlayData.h"
#include "gameplay/characters/Character.h"

namespace Korvane::Runvale {

using enum CharacterMovementStyle;

void CharacterData::Describe(Fields<CharacterData>& fields) {
    // `prefab` and `animationDataset` start out null and have no usable default, so an asset must
    // name them. An optional field that is left out keeps its initializer from the header. An `id`
    // of 0 counts as none, and GetID then falls back to the handle's index.
    fields.Add("id", &CharacterData::id)
        .Require("prefab", &CharacterData::prefab)
        .Require("animationDataset", &CharacterData::animationDataset)
        .Add("blockableLayerMask", &CharacterData::blockableLayerMask)
        .Add("blockableOffset", &CharacterData::blockableOffset)
        .Add("groundLayerMask", &CharacterData::groundLayerMask)
        .Add("groundOffset", &CharacterData::groundOffset)
        .Add("blockTags", &CharacterData::blockTags)
        .Add("smashableTags", &CharacterData::smashableTags)
        .Add("movementStyle", &CharacterData::movementStyle)
        .Add("moveTime", &CharacterData::moveTime)
        .Add("jumpHeight", &CharacterData::jumpHeight)
        .Add("fallSpeed", &CharacterData::fallSpeed)
        .Add("ignoreGroundOccupy", &CharacterData::ignoreGroundOccupy)
        .Add("onMoveFX", &CharacterData::onMoveFX)
        .Add("onJumpFX", &CharacterData::onJumpFX)
        .Add("onRingOutFX", &CharacterData::onRingOutFX)
        .Add("onFallOutFX", &CharacterData::onFallOutFX)
        .Add("lives", &CharacterData::lives)
        .Add("onStuckMaterial", &CharacterData::onStuckMaterial)
        .Add("onAttackFX", &CharacterData::onAttackFX);
}

void CharacterData::OnLoaded() {
    // Zero is refused along with negative values, because a tile needs some time to cross and a
    // fall needs some speed to get anywhere.
    if (moveTime <= 0 || fallSpeed <= 0) throw InvalidData("\"moveTime\" and \"fallSpeed\" must be above 0");
}

// True for CONTINUOS_JUMP, as IsContinuous is, but also for DISCRETE_JUMP, which IsContinuous
// leaves out.
bool CharacterData::Jumps() const {
    return movementStyle == DISCRETE_JUMP || movementStyle == CONTINUOS_JUMP;
}

bool CharacterData::IsContinuous() const {
    return movementStyle == CONTINUOS_JUMP || movementStyle == CONTINUOS_WALK;
}

}  // namespace Korvane::Runvale
