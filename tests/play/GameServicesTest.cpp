/*
 * Checks signing in, the cloud copy of the save file, and the rewards and leaderboard, all against
 * the device's local game services. Answers come some frames after a request. Where a test has to
 * change something in between, such as signing out or cutting the connection, it uses Send and
 * steps the frames itself; elsewhere it uses Request and checks the result straight away. Calling
 * Start() again on the same data folder plays the part of a restart.
 */
#include "messages/AccountMessages.h"
#include "messages/ScreenMessages.h"
#include "platform/gameservices/RecordRows.h"
#include "play/ServicesTest.h"
#include "services/achievements/RewardTables.h"
#include "services/gameservices/PlatformManager.h"

namespace Korvane::Runvale {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::Not;

// Matches a list with exactly one record, so a failure reported twice does not pass. Failure
// cannot be deduced from the message and has to be named by the caller.
template <class Failure>
auto WithMessage(const std::string& message) {
    return ElementsAre(Field(&Failure::message, message));
}

using SigningIn = ServicesTest;

TEST_F(SigningIn, GuestProgressIsCarriedOverOnceAndThenTheFilesAreSeparate) {
    Start();
    SignOut();
    Memory::i()->SetGold(70);
    SignIn();
    // The first sign-in takes the guest's 70 gold along.
    EXPECT_EQ(Memory::i()->Gold(), 70);

    Memory::i()->SetGold(500);
    SignOut();
    EXPECT_EQ(Memory::i()->Gold(), 70);
    // Guest and account now differ, 10 against 500. If the progress were carried over a second
    // time, the next sign-in would show 10.
    Memory::i()->SetGold(10);
    SignIn();
    EXPECT_EQ(Memory::i()->Gold(), 500);
    EXPECT_EQ(Sent("LogoutData"), 2);

    // No login is requested after this restart: the earlier sign-in has to come back by itself
    // within the frames allowed for an answer.
    Start();
    Step(AnswerFrames);
    EXPECT_TRUE(PlatformManager::LoginCheck());
    EXPECT_EQ(Memory::i()->Gold(), 500);
}

TEST_F(SigningIn, OneAttemptRunsAtATimeAndEveryFailureIsReported) {
    Start();
    Recorder<LoginFailureData> failures;
    Request(LoginRequest{Platform::Guest});
    Devices().gameServices.SetReachable(false);
    // The second request comes while the first is still waiting and gets 0. That is why the list
    // below holds one "Unreachable" and not two, after the failure of the guest request.
    EXPECT_EQ(Send(LoginRequest{Platform::GPGS}), 1);
    EXPECT_EQ(Send(LoginRequest{Platform::GPGS}), 0);
    Step(AnswerFrames);

    EXPECT_THAT(failures.records, ElementsAre(Field(&LoginFailureData::platform, Platform::Guest),
                                              Field(&LoginFailureData::message, "Unreachable")));
    EXPECT_EQ(Sent("LoginData"), 0);
    Devices().gameServices.SetReachable(true);
    // A failed attempt must not block the next one.
    SignIn();
}

TEST_F(SigningIn, TheTestAccountNeverReachesThePlatform) {
    Override("GameSettings: settings\nbuildSettings: {loginTest: true}");
    Start();
    Recorder<LoginData> logins;
    Recorder<MessageDisplayRequest> messages;
    Request(LoginRequest{Platform::None});
    EXPECT_THAT(logins.records, ElementsAre(Field(&LoginData::id, "test_account_id")));

    EXPECT_EQ(Send(CloudSaveRequest{}) + Send(CloudLoadRequest{}) + Send(ViewAchievementRequest{}), 0);
    // Three requests were refused, but the message is shown just once.
    EXPECT_THAT(messages.records, WithMessage<MessageDisplayRequest>("Please sign in first."));
}

TEST_F(SigningIn, CloudRequestsWithoutACurrentBackEndFailAndFreeTheScreen) {
    Start();
    // Signs in on the device directly, past the game's own login. The platform then has a player
    // while the game has no back end for one.
    Devices().gameServices.Authenticate([](bool, const std::string&) {});
    Step();
    Recorder<CloudSaveFailData> saves;
    Recorder<CloudLoadFailData> loads;
    Request(CloudSaveRequest{});
    Request(CloudLoadRequest{});

    EXPECT_THAT(saves.records, WithMessage<CloudSaveFailData>("NoBackEnd"));
    EXPECT_THAT(loads.records, WithMessage<CloudLoadFailData>("NoBackEnd"));
    // Both requests fail, and each still has to close the indicator it opened, or the screen would
    // stay blocked.
    EXPECT_EQ(Sent("AsyncOperationIndicatorOpenRequest"), 2);
    EXPECT_EQ(Sent("AsyncOperationIndicatorCloseRequest"), 2);
}

class CloudSaves : public ServicesTest {
protected:
    void SetUp() override {
        Start();
        SignIn();
        Memory::i()->SetGold(300);
    }

    // Asked for anew each time, because guest and account have separate files.
    static fs::path LocalFile() { return PlatformManager::i()->SaveFilePath(); }
    fs::path CloudCopy() { return Devices().gameServices.SavedGamePath("local-player_SaveData"); }
};

TEST_F(CloudSaves, ACopyBringsBackADeletedSaveFile) {
    Request(CloudSaveRequest{});
    EXPECT_EQ(Sent("CloudSaveData"), 1);
    EXPECT_EQ(ReadFile(CloudCopy()), ReadFile(LocalFile()).value());

    // With the local file gone, the restarted game has no gold, so the 300 at the end can only
    // come from the copy.
    fs::remove(LocalFile());
    Start();
    Step(AnswerFrames);
    ASSERT_EQ(Memory::i()->Gold(), 0);
    Request(CloudLoadRequest{});
    EXPECT_EQ(Sent("CloudLoadData"), 1);
    EXPECT_EQ(Memory::i()->Gold(), 300);
}

TEST_F(CloudSaves, AMissingEmptyOrDamagedCopyFailsAndLeavesTheFileAlone) {
    const std::string good = ReadFile(LocalFile()).value();
    // There is no copy yet, which makes the first of the four failures. The empty, the shortened
    // and the flipped copy make the other three.
    Request(CloudLoadRequest{});

    std::string flipped = good;
    // Changes a single bit in the middle and keeps the length, so a check of the size alone would
    // not notice.
    flipped[good.size() / 2] ^= 1;
    for (const std::string& copy : {std::string(), good.substr(0, good.size() - 1), flipped}) {
        // The call returns an error if there is one, so false means that the copy was written.
        ASSERT_FALSE(WriteFileAtomically(CloudCopy(), copy));
        Request(CloudLoadRequest{});
    }
    EXPECT_EQ(Sent("CloudLoadFailData"), 4);
    EXPECT_EQ(Sent("CloudLoadData"), 0);
    EXPECT_EQ(ReadFile(LocalFile()), good);
}

TEST_F(CloudSaves, AnAnswerForAPlayerWhoHasLeftFailsAtEveryStep) {
    Request(CloudSaveRequest{});
    const std::optional<std::string> copy = ReadFile(CloudCopy());
    // The copy still holds 300. If a late answer were applied to the account, the 400 expected
    // below would turn back into 300.
    Memory::i()->SetGold(400);

    // Before the back end is called, before the saved game is open, and before its bytes have come.
    for (const int frames : {0, 1, 2}) {
        // The player leaves after 0, 1 or 2 frames, each time with the load still open. The guest
        // must stay at 0, and each round adds one failure.
        Send(CloudLoadRequest{});
        Step(frames);
        SignOut();
        EXPECT_EQ(Memory::i()->Gold(), 0);
        SignIn();
        EXPECT_EQ(Memory::i()->Gold(), 400);
    }
    EXPECT_EQ(Sent("CloudLoadFailData"), 3);

    Recorder<CloudSaveFailData> failures;
    // A save is cut off in the same way: it has to name the reason and leave the old copy as it
    // was, byte for byte.
    Send(CloudSaveRequest{});
    Step();
    SignOut();
    EXPECT_THAT(failures.records, WithMessage<CloudSaveFailData>("PlayerChanged"));
    EXPECT_EQ(ReadFile(CloudCopy()), copy);
}

TEST_F(CloudSaves, FailuresCarryTheStatusOrNothingWithoutAFile) {
    Recorder<CloudSaveFailData> saves;
    Recorder<CloudLoadFailData> loads;
    // Points the manager at a file that does not exist, so there is nothing to upload. The failure
    // then has an empty message and no copy is made.
    PlatformManager::i()->SetSaveFilePath(dataFolder.Path() / "missing");
    Request(CloudSaveRequest{});
    EXPECT_THAT(saves.records, WithMessage<CloudSaveFailData>(""));
    EXPECT_FALSE(fs::exists(CloudCopy()));

    Devices().gameServices.SetReachable(false);
    Request(CloudLoadRequest{});
    EXPECT_THAT(loads.records, WithMessage<CloudLoadFailData>("Unreachable"));
}

class Rewards : public ServicesTest {
protected:
    /// Small tables whose rewards can be told apart by their gold.
    void StartWithSmallTables() {
        // The amounts 1, 2, 3, 5 and 10 are all different, so a list of paid gold tells which rows
        // were granted and in which order.
        Override(R"(
template: services/rewards
components:
  AchievementRouter: {leaderboardID: board}
  ScoreRewardTable: {rewardDataList: [outright, stepped, elsewhere]}
  PlayCountRewardTable: {rewardDataList: [five, ten]}
---
{PlatformAchievementRewardData: outright, value: 10, platform: GPGS, achievementKey: a,
 rewardAction: [{type: RequestAddGold, amount: 1}]}
---
{PlatformAchievementRewardData: stepped, value: 20, platform: GPGS, achievementKey: b, isIncrementAchievement: true,
 step: 3, rewardAction: [{type: RequestAddGold, amount: 2}]}
---
{PlatformAchievementRewardData: elsewhere, value: 30, platform: Guest, achievementKey: c,
 rewardAction: [{type: RequestAddGold, amount: 3}]}
---
{InternalAchievementRewardData: five, value: 5, rewardAction: [{type: RequestAddGold, amount: 5}]}
---
{InternalAchievementRewardData: ten, value: 10, rewardAction: [{type: RequestAddGold, amount: 10}]}
)");
        Start();
    }

    /// The gold that each reward paid in answer to `record`.
    template <class Record>
    std::vector<int> PaidFor(Record record) {
        // The recorder is made before the request and lives only for this call, so gold from
        // earlier requests is not counted.
        Recorder<AddGoldRequest> gold;
        Request(record);
        std::vector<int> amounts;
        for (const AddGoldRequest& request : gold.records) amounts.push_back(request.amount);
        return amounts;
    }
};

TEST_F(Rewards, ScoreRowsWaitForASignInAndAreThenGrantedOnceInOrder) {
    StartWithSmallTables();
    // 15 is enough for the row at 10, but nobody is signed in. The row is not lost: it is paid
    // with the next record after the sign-in.
    EXPECT_THAT(PaidFor(SetScoreRecordData{15}), ElementsAre());
    SignIn();
    EXPECT_THAT(PaidFor(SetScoreRecordData{20}), ElementsAre(1, 2));
    // 29 is still short of the row at 30, and the rows at 10 and 20 have been paid already.
    EXPECT_THAT(PaidFor(SetScoreRecordData{29}), ElementsAre());
    EXPECT_THAT(PaidFor(SetScoreRecordData{99}), ElementsAre(3));

    LocalGameServices& platform = Devices().gameServices;
    EXPECT_EQ(platform.Progress("a"), 100);
    EXPECT_EQ(platform.Steps("b"), 3);
    // This row belongs to the Guest platform, so its gold is paid but nothing is reported under
    // its key.
    EXPECT_EQ(platform.Progress("c"), 0);
}

TEST_F(Rewards, PlayCountRowsAreGrantedOnceForGuestsToo) {
    StartWithSmallTables();
    EXPECT_THAT(PaidFor(SetPlayCountData{4}), ElementsAre());
    // Going from 4 straight to 10 passes two rows, and both are paid.
    EXPECT_THAT(PaidFor(SetPlayCountData{10}), ElementsAre(5, 10));
    EXPECT_EQ(Sent("PlatformAchievementRequest"), 0);

    // What was granted has to survive a restart, or 11 would pay both rows again.
    Start();
    EXPECT_THAT(PaidFor(SetPlayCountData{11}), ElementsAre());
}

TEST_F(Rewards, ANewBestIsPostedAndItsRankReadBack) {
    Start();
    Recorder<LeaderboardRankData> ranks;
    Request(SetScoreRecordRequest{10});
    SignIn();
    Request(SetScoreRecordRequest{42});

    Devices().gameServices.SetReachable(false);
    Request(SetScoreRecordRequest{43});
    Devices().gameServices.SetReachable(true);
    // Send leaves the answer open, so the connection can be cut after the post and before the rank
    // is read.
    Send(SetScoreRecordRequest{44});
    Devices().gameServices.SetReachable(false);
    Step(AnswerFrames);

    // Signed out, posted, nothing for the failed post, and a failed read-back.
    using testing::FieldsAre;
    // In order these are the score of 10 while signed out, the 42 in first place, and the 44 whose
    // rank could not be read. The 43 gives no record at all.
    EXPECT_THAT(ranks.records, ElementsAre(FieldsAre(-1, -1), FieldsAre(42, 1), FieldsAre(-1, -1)));
}

TEST_F(Rewards, ThePanelsShowWhatIsOnRecordAndTakeTheBackKey) {
    Start();
    SignIn();
    const auto& rows = ScoreRewardTable::i()->RewardDataList();
    // A score equal to the second row's value is enough for the first two rows, hence "Unlocked!"
    // twice below.
    Request(SetScoreRecordData{rows.at(1)->value});

    Request(ViewLeaderboardRequest{});
    EXPECT_THAT(Texts(), Contains(std::to_string(rows[1]->value)));
    Request(ViewAchievementRequest{});
    EXPECT_THAT(Texts(), Contains("Unlocked!").Times(2));

    std::vector<std::string> listed, rewarded;
    for (const auto& row : FindAllInWorld<AchievementRow>()) listed.push_back(row->AchievementId());
    for (const auto* row : rows) rewarded.push_back(row->achievementKey);
    // The panel has to list the rows in the order of the table.
    EXPECT_EQ(listed, rewarded);

    PressBack();
    // The panel on top uses up the key press, so only the achievements close. The leaderboard
    // under it needs a second press.
    EXPECT_FALSE(WorldState<Input>().BackPressed());
    EXPECT_THAT(Texts(), Not(Contains("Unlocked!")));
    EXPECT_THAT(Texts(), Contains("1.  You"));
    PressBack();
    EXPECT_THAT(Texts(), Not(Contains("1.  You")));
}

}  // namespace
}  // namespace Korvane::Runvale
