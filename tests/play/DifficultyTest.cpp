#include "engine/assets/AssetLibrary.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "gameplay/account/Memory.h"
#include "gameplay/characters/Player.h"
#include "gameplay/characters/PlayerTable.h"
#include "gameplay/session/Blackboard.h"
#include "gameplay/session/GameManager.h"
#include "gameplay/track/StageData.h"
#include "play/GameTest.h"

namespace Korvane::Runvale {
namespace {

/// The shipped stages, played by the autopilot. One launch plays many seeds, which saves loading the assets each time.
class Difficulty : public GameTest {
protected:
    void SetUp() override { Start(); }

    static const PlayerData& Character(const std::string& name) {
        return *Assets().Find<PlayerData>("characters/" + name);
    }
    static bool IsOver() { return GameManager::i()->IsGameOver(); }

    void BeginRun(std::uint64_t runSeed, const std::string& character = "pip") {
        Memory::i()->SetUseAd(false);
        Memory::i()->SetPlayerIndex(Character(character).index);
        Rng() = Random(runSeed);
        EnterGameScene();
        Do("press Start");
    }

    /// Plays on until that many more stages are cleared; false when the run ends first.
    bool Clears(int stages) {
        const int goal = Sent("StageClearData") + stages;
        while (Sent("StageClearData") < goal && !IsOver()) Do("auto 60");
        return Sent("StageClearData") >= goal;
    }

    /// Whether at least `wins` of the first `seeds` seeds get through that many stages. It stops as soon as they have.
    testing::AssertionResult ClearsOn(int wins, int seeds, int stages, const std::string& character = "pip") {
        testing::AssertionResult losses = testing::AssertionFailure();
        for (int runSeed = 1; runSeed <= seeds && wins > 0; ++runSeed) {
            BeginRun(runSeed, character);
            if (Clears(stages)) {
                --wins;
            } else {
                losses << fmt::format("\nseed {} ends in stage {}, after {} tiles", runSeed,
                                      Blackboard::i()->StageIndex(), Blackboard::i()->SessionDistanceCount());
            }
        }
        return wins == 0 ? testing::AssertionSuccess() : losses;
    }
};

TEST_F(Difficulty, StandingStillEndsARunInFiveToTenSeconds) {
    BeginRun(1);
    EXPECT_FALSE(StepUntil(IsOver, 5));
    EXPECT_TRUE(StepUntil(IsOver, 5));
}

TEST_F(Difficulty, TheAutopilotClearsThreeStagesOnMostSeeds) {
    EXPECT_TRUE(ClearsOn(4, 5, 3));
}

TEST_F(Difficulty, OneSeedAlwaysGivesTheSameRun) {
    const auto play = [&](std::uint64_t runSeed) {
        Start();
        BeginRun(runSeed);
        std::vector<std::tuple<float, float, int, int>> trail;
        while (Blackboard::i()->StageIndex() < 3 && !IsOver()) {
            const Vec3 place = Blackboard::i()->activePlayer->Owner().Position();
            trail.emplace_back(place.x, place.z, Blackboard::i()->SessionGold(), Blackboard::i()->SessionScore());
            Do("auto 60");
        }
        return trail;
    };
    const auto first = play(1);
    EXPECT_EQ(play(1), first);
    EXPECT_NE(play(2), first);
}

TEST_F(Difficulty, TheNumberOfObjectsStopsGrowingInALongRun) {
    // The same few pieces over and over, so that the pool soon holds enough of everything. They have enemies, shots,
    // trains, coins and followers, each of which is made and disposed of in its own way.
    Override(R"(
{template: stages/table, components: {StageTable: {collection: [stages/meadow, stages/again]}}}
---
StageData: stages/again
extends: stages/base
stageIndex: 2
startPattern: {patternList: [meadow/beetle_lane]}
connectorPattern: {patternList: [canyon/station]}
endPattern: {patternList: [harbour/finish]}
loopPatternList: [{weight: 1, value: {patternList: [canyon/station, harbour/fort]}}]
loopCount: 2
)");
    Start();
    BeginRun(1);
    ASSERT_TRUE(Clears(8));
    const double settled = World::Current().ObjectCount();
    ASSERT_TRUE(Clears(8));
    EXPECT_LT(World::Current().ObjectCount(), settled * 1.1);
}

/// The parameter names a character.
class WithCharacter : public Difficulty, public testing::WithParamInterface<std::string> {};

std::string NameOf(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

const std::vector<std::string> Roster = {"pip",  "puddle", "floe",   "cog",  "wisp",  "orin",
                                         "bram", "mochi",  "cinder", "nova", "honey", "morel"};

class EachCharacter : public WithCharacter {};
INSTANTIATE_TEST_SUITE_P(Difficulty, EachCharacter, testing::ValuesIn(Roster), NameOf);

TEST_P(EachCharacter, ClearsTheFirstStageOnNineSeedsOfTen) {
    ASSERT_EQ(PlayerTable::i()->Count(), std::ssize(Roster)) << "a character is missing from this test";
    EXPECT_TRUE(ClearsOn(9, 10, 1, GetParam()));
}

class EachMovementStyle : public WithCharacter {};
INSTANTIATE_TEST_SUITE_P(Difficulty, EachMovementStyle, testing::Values("pip", "cog", "morel", "floe"), NameOf);

TEST_P(EachMovementStyle, GetsThroughEveryStageOnSomeSeed) {
    EnterGameScene();
    EXPECT_TRUE(ClearsOn(1, 10, StageTable::i()->Count(), GetParam()));
}

}  // namespace
}  // namespace Korvane::Runvale
