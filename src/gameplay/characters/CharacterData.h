#pragma once

#include "engine/assets/Asset.h"

namespace Korvane {
class FXPlayData;
class Material;
}  // namespace Korvane

namespace Korvane::Runvale {

class AnimatorPlayDataset;
class Character;
class OnCharacterFallOutRoutine;
class OnCharacterRingOutRoutine;

/// A discrete style makes one move for each gesture; a continuous one keeps going until it is turned or blocked.
enum class CharacterMovementStyle { DISCRETE_JUMP, DISCRETE_WALK, CONTINUOS_JUMP, CONTINUOS_WALK };

/// How one kind of character looks and moves, and what stops it.
class CharacterData : public Asset {
public:
    static void Describe(Fields<CharacterData>& fields);

    /// The authored id, or else one that no other live asset has.
    int GetID() const { return id != 0 ? id : static_cast<int>(GetHandle().index); }
    bool Jumps() const;
    bool IsContinuous() const;

    virtual const OnCharacterRingOutRoutine& OnRingOutRoutine() const = 0;
    virtual const OnCharacterFallOutRoutine& OnFallOutRoutine() const = 0;

    Ref<Character> prefab;
    const AnimatorPlayDataset* animationDataset = nullptr;

    // Each offset is added to both ends of its casts.
    LayerMask blockableLayerMask;
    Vec3 blockableOffset{0};
    LayerMask groundLayerMask;
    Vec3 groundOffset{0};
    std::vector<std::string> blockTags;
    std::vector<std::string> smashableTags;

    CharacterMovementStyle movementStyle = CharacterMovementStyle::DISCRETE_JUMP;
    float moveTime = 0.4f;  ///< Seconds for one tile.
    float jumpHeight = 0;
    float fallSpeed = 10;
    bool ignoreGroundOccupy = false;  ///< Neither reserves tiles nor is refused by reserved ones.

    int lives = 1;
    const Material* onStuckMaterial = nullptr;  ///< Shown while the character blinks after a hit.

    const FXPlayData* onMoveFX = nullptr;
    const FXPlayData* onJumpFX = nullptr;
    const FXPlayData* onRingOutFX = nullptr;
    const FXPlayData* onFallOutFX = nullptr;
    const FXPlayData* onAttackFX = nullptr;

protected:
    void OnLoaded() override;

private:
    int id = 0;
};

}  // namespace Korvane::Runvale
