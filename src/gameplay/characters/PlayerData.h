#pragma once

#include "gameplay/characters/CharacterData.h"

namespace Korvane {
class GameOverContextData;
class UIAction;
}  // namespace Korvane

namespace Korvane::Runvale {

class OnGameOverCinematicRoutine;
class OnPlayerFallOutRoutine;
class OnPlayerHitRoutine;
class OnPlayerRingOutRoutine;

/// One playable character of the roster.
class PlayerData : public CharacterData {
public:
    static void Describe(Fields<PlayerData>& fields);

    const OnCharacterRingOutRoutine& OnRingOutRoutine() const override;
    const OnCharacterFallOutRoutine& OnFallOutRoutine() const override;

    // Kept in the save file.
    bool CheckIsUnlocked() const;
    void SetIsUnlocked(bool value) const;
    void Unlock() const { SetIsUnlocked(true); }

    /// Asks the account to play this character.
    void Select() const;

    int index = 0;  ///< The character's number in the roster and in the save file.
    int price = 0;
    bool isAlwaysUnlocked = false;
    const Material* onLockMaterial = nullptr;
    /// Executed whenever the game scene starts with this character.
    std::vector<const UIAction*> themeActions;

    const OnPlayerHitRoutine* onHitRoutine = nullptr;
    const OnGameOverCinematicRoutine* onRingOutCinematicRoutine = nullptr;
    const OnGameOverCinematicRoutine* onFallOutCinematicRoutine = nullptr;
    const GameOverContextData* ringOutContextData = nullptr;
    const GameOverContextData* fallOutContextData = nullptr;

private:
    void OnLoaded() override;
    std::string SaveKey() const;

    const OnPlayerRingOutRoutine* onRingOutRoutine = nullptr;
    const OnPlayerFallOutRoutine* onFallOutRoutine = nullptr;
};

}  // namespace Korvane::Runvale
