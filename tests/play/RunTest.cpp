/*
 * Starts runs on a track drawn as text and steers the player across it. BeginRun overrides the
 * stages and the first piece before the game starts, then shares the rest of the way with
 * BeginShippedRun, which notes the player's starting point. Walk and PlaceOf need that started
 * run.
 */
#include "play/RunTest.h"

#include <sstream>

#include "framework/settings/GameSettings.h"
#include "gameplay/camera/EndlessCamera.h"
#include "gameplay/session/Blackboard.h"

namespace Korvane::Runvale {
namespace {

// The second stage replaces the drawn piece by lawn, so it does not come back after the first
// stage.
constexpr const char* TestTrack = R"(
template: stages/table
components:
  StageTable:
    collection: [stages/test, stages/test_again]
---
StageData: stages/test
extends: stages/base
stageIndex: 1
startPattern: {patternList: [test/start]}
endPattern: {patternList: [test/lawn]}
connectorPattern: {patternList: [test/lawn]}
loopCount: 1000
---
StageData: stages/test_again
extends: stages/test
stageIndex: 2
startPattern: {patternList: [test/lawn]}
---
pattern: test/lawn
legend: legends/meadow
rows: |
  .........
  .........
  .........
  .........
)";

/// One row to a line, indented for a YAML block.
std::string AsBlock(const std::string& rows) {
    std::istringstream words(rows);
    std::string block;
    // Reading by words drops the indentation of the test's text and blank lines, so a row must not
    // contain spaces.
    for (std::string row; words >> row;) block += "  " + row + "\n";
    return block;
}

}  // namespace

void RunTest::BeginRun(const std::string& rows, const std::string& symbols) {
    Override(TestTrack);
    Override(
        fmt::format("pattern: test/start\nlegend: legends/meadow\nsymbols: {}\nrows: |\n{}", symbols, AsBlock(rows)));
    BeginShippedRun();
    EndlessCamera::i()->SetActivated(false);
}

void RunTest::BeginShippedRun() {
    Start();
    EnterGameScene();
    // Noted before the run starts, while the player still stands on the '@'.
    origin = ThePlayer()->Owner().Position();
    Do("press Start");
}

void RunTest::Walk(std::string_view moves) {
    const std::map<char, const char*> gestures = {
        {'U', "tap"}, {'D', "swipe down"}, {'L', "swipe left"}, {'R', "swipe right"}};
    for (const char move : moves) {
        Do(gestures.at(move));
        // The player is gone after a fatal move, so null also ends the wait.
        ASSERT_TRUE(StepUntil([] { return !ThePlayer() || ThePlayer()->Controller().IsIdle(); }));
    }
}

Ref<Player> RunTest::ThePlayer() {
    return Blackboard::i()->activePlayer;
}

Vec2 RunTest::PlaceOf(const SceneObject& object) const {
    // Subtracted this way round because right and up the track are negative x and z in the world.
    const Vec3 offset = (origin - object.Position()) / GameSettings::Instance().tileSize;
    return {offset.x, offset.z};
}

}  // namespace Korvane::Runvale
