/*
 * Plays the account rules through messages: a test starts the game, sends requests and then
 * compares the saved values, the blackboard and the number of messages sent. Sent keeps counting
 * through a whole test, so its expectations are totals or differences. Override has to come before
 * Start, and a restart is complete once FinishLoading has run.
 */
#include "engine/assets/AssetLibrary.h"
#include "gameplay/account/Memory.h"
#include "gameplay/characters/PlayerTable.h"
#include "gameplay/session/Blackboard.h"
#include "messages/AccountMessages.h"
#include "messages/ServiceMessages.h"
#include "messages/SessionMessages.h"
#include "play/GameTest.h"

namespace Korvane::Runvale {
namespace {

class AccountTest : public GameTest {
protected:
    static Memory& Saved() { return *Memory::i(); }
    static const PlayerData& Character(int index) { return *PlayerTable::i()->GetPlayerData(index); }
};

TEST_F(AccountTest, ExperienceCanRaiseSeveralLevelsAndTheLastRowRepeats) {
    Override(R"(
template: account/levels
components:
  LevelTable:
    levelDataList:
      - {level: 1, requireExpToLevelUp: 100}
      - {level: 2, requireExpToLevelUp: 150, levelUpAction: [{type: RequestAddGold, amount: 1}]}
      - {level: 3, requireExpToLevelUp: 200, levelUpAction: [{type: RequestAddGold, amount: 10}]}
)");
    Start();
    struct Step {
        int gain, level, exp, gold;
    };
    // From 80, a gain of 300 makes 380: 100 leads to level 2 and 150 to level 3, leaving 130. The
    // rows of the levels reached pay 1 + 10 = 11 gold. Another 70 makes exactly 200, which is
    // enough; level 4 has no row, so the last one pays 10 again.
    for (const Step step : {Step{80, 1, 80, 0}, Step{300, 3, 130, 11}, Step{70, 4, 0, 21}}) {
        Send(AddExpRequest{step.gain});
        EXPECT_EQ(Saved().Level(), step.level);
        EXPECT_EQ(Saved().Exp(), step.exp);
        EXPECT_EQ(Saved().Gold(), step.gold);
    }
    EXPECT_EQ(Sent("LevelUpData"), 3);
}

TEST_F(AccountTest, RecordsOnlyRise) {
    Start();
    // Equalling a record is not a new record.
    for (const auto& [value, isRecord] : {std::pair(7, true), std::pair(7, false), std::pair(3, false)}) {
        Send(SetScoreRecordRequest{value});
        // The offsets give each record a value of its own, so mixing them up would be noticed.
        Send(SetDistanceRecordRequest{value + 1});
        Send(SetFriendRecordRequest{value + 2});
        EXPECT_EQ(Blackboard::i()->isNewRecord, isRecord);
    }
    EXPECT_EQ(std::tuple(Saved().ScoreRecord(), Saved().DistanceCountRecord(), Saved().FriendRecord()),
              std::tuple(7, 8, 9));
    // One message per record, all from the first round.
    EXPECT_EQ(Sent("SetScoreRecordData") + Sent("SetDistanceRecordData") + Sent("SetFriendRecordData"), 3);
}

TEST_F(AccountTest, RewardCharactersAreDrawnFreeAndInOrderBeforeADrawCostsGold) {
    Start();
    EXPECT_FALSE(PlayerTable::i()->Pickable());
    // 5 comes before 3, so drawing by index instead of by arrival would fail.
    for (const int index : {5, 3}) Send(AddRewardCharacterRequest{&Character(index)});
    EXPECT_TRUE(PlayerTable::i()->Pickable());
    Saved().SetGold(130);
    for (const int index : {5, 3}) {
        EXPECT_FALSE(Character(index).CheckIsUnlocked());
        Send(CharacterGachaponRequest{true});
        EXPECT_TRUE(Character(index).CheckIsUnlocked());
        EXPECT_EQ(Blackboard::i()->PlayerData(), &Character(index));
    }
    // The reward draws left all 130 gold. The next request takes 100; the one after it finds 30
    // and leaves 0, not a negative amount.
    for (const int gold : {30, 0}) {
        Send(CharacterGachaponRequest{true});
        EXPECT_EQ(Saved().Gold(), gold);
        EXPECT_EQ(Blackboard::i()->PlayerData(), Blackboard::i()->recentPickCharacterData);
    }
    // There is gold for a draw again, so the refusal below must come from having nothing left to
    // unlock.
    Saved().SetGold(100);
    for (const PlayerData* row : *PlayerTable::i()) row->Unlock();
    EXPECT_FALSE(PlayerTable::i()->Pickable());
}

TEST_F(AccountTest, ChoosingACharacterRestartsWithItAndAnUnknownOneNeverStopsTheGame) {
    Start();
    Send(CharacterSelectRequest{99});
    EXPECT_EQ(Sent("GameRestartRequest"), 0);
    // Puts the unknown index straight into the saved data, past the check in the request; the
    // scene must still get a player.
    Saved().SetPlayerIndex(99);
    EnterGameScene();
    EXPECT_TRUE(Blackboard::i()->activePlayer);

    Character(2).Select();
    FinishLoading();
    EXPECT_EQ(Saved().PlayerIndex(), 2);
    // One load for entering the game scene and one for the restart that Select caused.
    EXPECT_EQ(Sent("SceneLoadData"), 2);
}

TEST_F(AccountTest, EveryThirdRestartAsksForAnInterstitialOnceTheLastHasEnded) {
    Start();
    EnterGameScene();
    std::vector<int> asked;
    for (int restart = 1; restart <= 6; ++restart) {
        // The count only grows, so an unchanged one means that this restart asked for no ad.
        const int before = Sent("AdPlayRequest");
        Send(GameRestartRequest{});
        FinishLoading();
        if (Sent("AdPlayRequest") == before) continue;
        asked.push_back(restart);
        // Reports the ad as ended, without which the sixth restart would not be expected to ask
        // again.
        Send(AdPlayEndData{});
    }
    EXPECT_THAT(asked, testing::ElementsAre(3, 6));
}

}  // namespace

}  // namespace Korvane::Runvale
