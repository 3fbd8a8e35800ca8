/*
 * Asks the pattern loader for pieces one by one and checks their order, then checks how pictures,
 * item tables and faulty data are turned into assets. Small pieces with hand-set entrances keep
 * the expected order predictable. Overrides come before the game is started, because they change
 * the assets it starts with.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/physics/Collider.h"
#include "gameplay/items/Item.h"
#include "gameplay/session/Blackboard.h"
#include "gameplay/track/PatternLoader.h"
#include "play/RunTest.h"

namespace Korvane::Runvale {
namespace {

using testing::HasSubstr;

// Entrances are bit masks, and pieces fit where the top of one shares a bit with the bottom of the
// next. After start (top 1) only left (bottom 1) fits, not right (bottom 4). After left (top 2)
// neither does, while link (bottom 7) takes any of the three lowest bits. The group of weight 0
// must never be picked.
constexpr const char* Pieces = R"(
{template: start, components: {Pattern: {entrancesBottom: 1, entrancesTop: 1}}}
---
{template: left, components: {Pattern: {entrancesBottom: 1, entrancesTop: 2}}}
---
{template: right, components: {Pattern: {entrancesBottom: 4, entrancesTop: 4}}}
---
{template: link, components: {Pattern: {entrancesBottom: 7, entrancesTop: 1}}}
---
{template: end, components: {Pattern: {entrancesBottom: 7, entrancesTop: 8}}}
---
{template: shut, components: {Pattern: {entrancesBottom: 0, entrancesTop: 8}}}
---
StageData: stages/small
extends: stages/base
stageIndex: 1
startPattern: {patternList: [start]}
endPattern: {patternList: [end]}
connectorPattern: {patternList: [link]}
loopPatternList: [{weight: 0, value: {patternList: [end]}}, {weight: 1, value: {patternList: [left, right]}}]
loopCount: 3
---
{template: stages/table, components: {StageTable: {collection: [stages/small]}}}
)";

class StageGenerationTest : public RunTest {
protected:
    /// The loader alone, in the start scene.
    void StartLoader() {
        Start();
        Instantiate(*Assets().FindTemplate("stages/table"))->Add<PatternLoader>();
        Send(InitializeStageDataRequest{1});
    }

    // Each request moves the loader on, so successive calls continue the same track. A piece is
    // written as its name, its stage index and a space, hence the space that ends the expected
    // strings.
    static std::string Next(int count) {
        std::string pieces;
        while (count-- > 0) {
            const GetPatternData next =
                Bus::Instance().Ask<GetPatternData>(nullptr, GetPatternRequest{}).at(0).response;
            pieces += fmt::format("{}{} ", next.pattern->Name(), next.stageIndex);
        }
        return pieces;
    }
};

TEST_F(StageGenerationTest, AGroupThatOnceDidNotFitIsGoneAndTheLastStageRepeats) {
    Override(Pieces);
    StartLoader();
    // The loop count of 3 is used up by left and two links: the group is dropped when nothing fits
    // after left. It stays dropped in stage 2, which reuses the only stage, and even after the new
    // initialisation below.
    EXPECT_EQ(Next(10), "start1 left1 link1 link1 end1 start2 link2 link2 link2 end2 ");
    Send(InitializeStageDataRequest{1});
    EXPECT_EQ(Next(2), "start1 link1 ");
}

TEST_F(StageGenerationTest, TheEndWaitsForEnoughFriends) {
    Override(Pieces);
    Override("{StageData: stages/small, loopCount: 0, friendRequireCount: 2}");
    StartLoader();
    // With a loop count of 0 the end could come at once, but two friends are missing, so loop
    // pieces go on. Once the count is 2, the end follows, and stage 2 needs no loop piece at all.
    EXPECT_EQ(Next(3), "start1 left1 link1 ");
    Blackboard::i()->SetStageFriendCount(2);
    EXPECT_EQ(Next(3), "end1 start2 end2 ");
}

TEST_F(StageGenerationTest, APictureGivesTheEntrancesOfItsTwoEdges) {
    Override("pattern: test/piece\nlegend: legends/meadow\nrows: |\n  T.~T$TTTT\n  .........\n  TTTTTTT..");
    Launch();
    const Pattern& piece = *Assets().FindTemplate("test/piece")->Find<Pattern>();
    EXPECT_EQ(piece.Length(), 3);
    // The leftmost column is bit 0. The first row is open at columns 2 and 5, which sets bits 1
    // and 4; the last is open at columns 8 and 9, which sets bits 7 and 8.
    EXPECT_EQ(piece.EntrancesTop(), 0b000010010);
    EXPECT_EQ(piece.EntrancesBottom(), 0b110000000);
}

TEST_F(StageGenerationTest, AStagesTableThinsOutItsItems) {
    Override("{StageData: stages/base, itemProbabilityTable: {items/coin: 0.25}}");
    std::string rows;
    for (int row = 0; row < 40; ++row) rows += "$$$$$$$$$ ";
    BeginRun(rows + "....@....");
    const auto isShown = [](Ref<Coin> coin) { return coin->Owner().Find<Collider>()->IsLive(); };
    // 40 rows of 9 make 360 coins, a quarter of which is 90. The tolerance of 25 is about three
    // standard deviations. Coins left out still exist, so the live collider tells them apart.
    EXPECT_NEAR(std::ranges::count_if(FindAllInWorld<Coin>(), isShown), 90, 25);
}

TEST_F(StageGenerationTest, DataThatCannotWorkIsRefusedWithItsFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"{template: stages/table, components: {StageTable: {collection: []}}}", "at least one stage"},
        {"{StageData: stages/small, endPattern: {patternList: [shut]}}", "\"endPattern\" needs a piece"},
        {"{StageData: stages/small, connectorPattern: {}}", "\"connectorPattern\" needs a piece"},
        {"{StageData: stages/small, onStageExitHitRoutine: null}", "needs \"onStageExitHitRoutine\""},
        {"{template: account/levels, components: {LevelTable:}}", "needs \"levelDataList\""},
        {"{LevelData: level, requireExpToLevelUp: 0}", "must be above 0"},
        {"{ItemData: item}", "needs \"onHitRoutine\""},
        {"pattern: p\nlegend: legends/meadow\nrows: |\n  .........\n  ........", ":5: expected 9 characters"},
        {"pattern: p\nlegend: legends/meadow\nrows: |\n  ....~`...", ":4: the legend has no symbol"},
        {"{pattern: p, legend: legends/meadow, symbols: {a: {like: a}}, rows: aaaaaaaaa}", "like itself"},
    };
    for (const auto& [yaml, reason] : cases) {
        // Overrides pile up, so those of the previous case are cleared first.
        changedAssets.reset();
        Override(Pieces);
        Override(yaml);
        EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<AssetError>(
                                           testing::AllOf(testing::StartsWith("test.yaml:"), HasSubstr(reason))));
    }
}

}  // namespace

}  // namespace Korvane::Runvale
