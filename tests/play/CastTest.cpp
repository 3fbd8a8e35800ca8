/*
 * Goes through the whole character table and checks names, speeds, movement styles and theme
 * actions. The second test lays one track and replays it with every character: PlayAs stores the
 * choice, enters the scene again and starts the run. What should become of the enemy depends on
 * Shoots, which looks for a fire action among the character's theme actions.
 */
#include <set>

#include "engine/assets/AssetLibrary.h"
#include "engine/text/Localization.h"
#include "gameplay/account/Memory.h"
#include "gameplay/bots/Enemy.h"
#include "gameplay/bots/FollowerData.h"
#include "gameplay/camera/EndlessCamera.h"
#include "gameplay/characters/PlayerTable.h"
#include "gameplay/session/Blackboard.h"
#include "gameplay/themes/ThemeActions.h"
#include "play/RunTest.h"

namespace Korvane::Runvale {
namespace {

class CastTest : public RunTest {
protected:
    static std::vector<const PlayerData*> Roster() { return {PlayerTable::i()->begin(), PlayerTable::i()->end()}; }

    static bool Shoots(const PlayerData& character) {
        return std::ranges::any_of(character.themeActions, [](const UIAction* action) {
            return dynamic_cast<const RequestAttachPlayFire*>(action) != nullptr;
        });
    }

    /// Begins the run again, on the same track.
    void PlayAs(const PlayerData& character) {
        // The index is set before the scene is entered, so that the new run is built with this
        // character.
        Memory::i()->SetPlayerIndex(character.index);
        EnterGameScene();
        Do("press Start");
        EndlessCamera::i()->SetActivated(false);
    }
};

TEST_F(CastTest, EveryCharacterIsNamedAndNoneOutrunsAFollower) {
    Start();
    std::set<CharacterMovementStyle> styles;
    for (const PlayerData* character : Roster()) {
        SCOPED_TRACE(character->Name());
        EXPECT_NE(Translate(character->Name()), "");
        for (const FollowerData* follower : Assets().All<FollowerData>()) {
            // moveTime is the duration of a move, so the smaller value is the faster one.
            EXPECT_LE(follower->moveTime, character->moveTime);
        }
        styles.insert(character->movementStyle);
    }
    EXPECT_EQ(styles.size(), 4);
}

TEST_F(CastTest, EveryCharacterRescuesAFollowerAndPlaysItsThemeWithoutComplaint) {
    constexpr float LongerThanAnyThemeWaits = 15;
    BeginRun("..f.T.... ....f..X. ....@....");
    for (const PlayerData* character : Roster()) {
        SCOPED_TRACE(character->Name());
        PlayAs(*character);
        // Warnings from loading and starting are dropped; just those from the tap and the wait
        // count below.
        log.warnings.clear();

        Do("tap");
        StepSeconds(LongerThanAnyThemeWaits);

        EXPECT_FALSE(IsOver());
        EXPECT_EQ(Blackboard::i()->followerList.size(), 1);
        // A character that shoots has removed the one enemy by now; with any other it is still
        // there.
        EXPECT_EQ(Enemy::EnemyList().size(), Shoots(*character) ? 0 : 1);
        // An animation that the figure lacks is only a warning.
        EXPECT_THAT(log.warnings, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace Korvane::Runvale
