/*
 * Plays one long session with button presses and gestures, from a guest's first run to a second
 * start, and checks along the way what was earned, spent or restored. The helpers are steps of one
 * script and rely on the screen that the step before leaves: GiveUp ends on a scoreboard, where
 * PlayAgainUntilOffered begins. Progress takes a snapshot of the state, and the later steps
 * compare two snapshots to show that signing in, loading from the cloud and starting again keep
 * it.
 */
#include <nlohmann/json.hpp>

#include "engine/text/Localization.h"
#include "gameplay/characters/PlayerTable.h"
#include "gameplay/session/Blackboard.h"
#include "play/ScreenTest.h"
#include "playtest/State.h"

namespace Korvane::Runvale {
namespace {

/// A first evening with the game as it ships. The test may look at anything, but acts by touches alone.
class NewPlayer : public ScreenTest {
protected:
    /// Far more than luck should ever need for an ad offer or a draw.
    static constexpr int MostRuns = 30;

    // Describes the game anew at the call, so the answer holds for that moment; waits wrap it in a
    // lambda to have it asked again.
    bool IsOpen(const std::string& screen) const {
        const Json screens = DescribeState(*game)["screens"];
        return std::find(screens.begin(), screens.end(), screen) != screens.end();
    }
    /// What a second start, and a cloud copy, must keep.
    Json Progress() const {
        const Json state = DescribeState(*game);
        Json progress;
        // `at` throws on a missing key, so a renamed one cannot pass as null equal to null.
        for (const char* key : {"gold", "level", "exp", "playCount", "best", "character"})
            progress[key] = state.at(key);
        // The first push_back turns the null entry into an array, which then holds one flag per
        // character in table order.
        for (const PlayerData* row : *PlayerTable::i()) progress["unlocked"].push_back(row->CheckIsUnlocked());
        return progress;
    }

    /// Closes any interstitial that stands between the player and the button.
    void Reach(const std::string& button) {
        while (StepUntil([&] { return CanPress(button) || CanPress("Close"); }) && !CanPress(button)) Press("Close");
        // The loop also ends when StepUntil gives up with neither button in sight, so the button
        // is checked once more.
        ASSERT_TRUE(CanPress(button)) << button;
    }
    void StartRun() {
        Reach("Start");
        Press("Start");
    }
    /// Stands still until the camera has moved on, and waits for all of the scoreboard's bars.
    void GiveUp() {
        ASSERT_TRUE(StepUntil([this] { return IsOpen("UIGameOverScoreboard"); }, 60));
        Reach("Restart");
    }
    void PlayAgainUntilOffered(const std::string& button) {
        // Must begin on a scoreboard, as a round first presses Restart. If the button is on offer
        // already, no run is played.
        for (int run = 0; run < MostRuns && !CanPress(button); ++run) {
            Press("Restart");
            StartRun();
            Do("auto 900");
            GiveUp();
        }
        ASSERT_TRUE(CanPress(button)) << button;
    }

    void PauseAndResume() {
        Press("Pause");
        const double pausedAt = Time().now;
        StepSeconds(1);
        Press("Resume");
        // The comparison is exact, so neither the second of steps nor the press on Resume may move
        // the clock.
        EXPECT_EQ(Time().now, pausedAt);
        Step(3);
        EXPECT_GT(Time().now, pausedAt);
    }

    void ClearAStage() {
        for (int second = 0; second < 600 && !IsOpen("UIStageClearScoreboard"); ++second) {
            // A run that ended early leaves no active player. A new one is then started within the
            // same 600 rounds.
            if (!Blackboard::i()->activePlayer) {
                GiveUp();
                Press("Restart");
                StartRun();
            }
            Do("auto 60");
        }
        ASSERT_TRUE(WaitForText(Translate("Tally_Score")));
        // Nothing is pressed here: the scoreboard has to close by itself, and the score has to
        // outlast it.
        ASSERT_TRUE(StepUntil([this] { return !IsOpen("UIStageClearScoreboard"); }, 20));
        EXPECT_GT(Blackboard::i()->TempSessionScore(), 0);
    }

    void WatchAnAdForGold() {
        PlayAgainUntilOffered("WatchAd");
        // Added up before the ad, since the stored gold contains the reward afterwards. With 12
        // gold and a reward of 8, the player must end with 20.
        const int expected = Saved().Gold() + Blackboard::i()->AdRewardValue();
        // With a reward of 0, the later check of the gold would pass although nothing was paid.
        EXPECT_GT(expected, Saved().Gold());
        Press("WatchAd");
        ASSERT_TRUE(WaitForText(Translate("Overlay_AdFinished")));
        Press("Close");
        Press("Confirm");
        ASSERT_TRUE(WaitForButton("Restart"));
        EXPECT_EQ(Saved().Gold(), expected);
        EXPECT_FALSE(CanPress("WatchAd"));
    }

    /// A draw may bring the first character again.
    void DrawANewCharacter() {
        while (Saved().PlayerIndex() == 1) {
            // A fatal failure leaves just the function in which it occurs. Passing it on keeps
            // this loop from pressing buttons that are not there.
            ASSERT_NO_FATAL_FAILURE(PlayAgainUntilOffered("Shop"));
            Press("Shop");
            Press("Draw");
            // The index is read after the press, so the draw must be stored by the time the name
            // is shown.
            ASSERT_TRUE(WaitForText(Translate(PlayerTable::i()->GetPlayerData(Saved().PlayerIndex())->Name())));
            Press("Confirm");
            StartRun();
            GiveUp();
        }
        Press("Restart");
    }

    void SelectTheFirstCharacterAgain() {
        Reach("Roster");
        Press("Roster");
        // From index 4 this swipes three times, for 4, 3 and 2, and from index 1 not at all.
        for (int index = Saved().PlayerIndex(); index > 1; --index) {
            StepSeconds(0.5f);
            Do("swipe right");
        }
        Press("Select");
        Press("Close");
        EXPECT_EQ(Saved().PlayerIndex(), 1);
    }

    void OpenPreferences() {
        Reach("Preferences");
        Press("Preferences");
    }

    void ChangePreferencesAndSignIn() {
        OpenPreferences();
        Press("Sound");
        Press("Language");
        EXPECT_TRUE(Shows("설정"));
        // Taken before signing in, because a first sign-in has to carry the guest's progress over.
        const Json asGuest = Progress();
        Press("SignIn");
        OpenPreferences();
        ASSERT_TRUE(WaitForButton("SignOut"));
        EXPECT_EQ(Progress(), asGuest);
    }

    void UndoARunThroughTheCloud() {
        Press("CloudSave");
        Press("Close");
        const Json saved = Progress();
        StartRun();
        GiveUp();
        // The run must leave a trace, or the comparison after loading would prove nothing.
        EXPECT_NE(Progress(), saved);

        Press("Restart");
        OpenPreferences();
        Press("CloudLoad");
        Press("Close");
        EXPECT_EQ(Progress(), saved);
    }
};

TEST_F(NewPlayer, MeetsTheWholeGameByTouchesAndFindsEverythingKept) {
    EnterAsGuest();
    StartRun();
    PauseAndResume();
    ASSERT_NO_FATAL_FAILURE(ClearAStage());
    ASSERT_NO_FATAL_FAILURE(GiveUp());
    EXPECT_GT(Saved().ScoreRecord(), 0);

    ASSERT_NO_FATAL_FAILURE(WatchAnAdForGold());
    ASSERT_NO_FATAL_FAILURE(DrawANewCharacter());
    SelectTheFirstCharacterAgain();
    ASSERT_NO_FATAL_FAILURE(ChangePreferencesAndSignIn());
    ASSERT_NO_FATAL_FAILURE(UndoARunThroughTheCloud());

    StartRun();
    Press("Pause");
    Press("Restart");
    Reach("Quit");
    const Json atTheEnd = Progress();
    Press("Quit");
    EXPECT_TRUE(Devices().device.QuitRequested());

    Start();
    OpenPreferences();
    ASSERT_TRUE(WaitForButton("SignOut"));
    // This is Korean for "off", so one text shows that both the sound choice and the language were
    // kept.
    EXPECT_TRUE(Shows("꺼짐"));
    EXPECT_EQ(Progress(), atTheEnd);
}

}  // namespace
}  // namespace Korvane::Runvale
