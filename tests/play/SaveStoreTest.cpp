/*
 * Checks how saved values are kept per identity, across restarts and against unreadable content.
 * The fixture starts the game in its constructor, so a test begins with the guest's file selected;
 * SwitchTo selects another file and returns its gold, and a further Start reads the files again.
 * Time and locale are plain fixture values, which the tests change to move the clock.
 */
#include "engine/assets/AssetLibrary.h"
#include "gameplay/account/Memory.h"
#include "gameplay/session/Blackboard.h"
#include "play/GameTest.h"

namespace Korvane::Runvale {
namespace {

using namespace std::chrono_literals;

class Saving : public GameTest {
protected:
    Saving() { Start(); }

    /// Returns the gold in that identity's file.
    static int SwitchTo(const std::string& identity) {
        Send(SaveFileChangeRequest{identity});
        return Memory::i()->Gold();
    }
    // The guest's file goes by the identifier of the device.
    static std::string Guest() { return Service<IDevice>().UniqueIdentifier(); }
};

TEST_F(Saving, TheNextStartReadsWhatGuestAndUserWrote) {
    Memory::i()->SetGold(10);
    Memory::i()->SetRewardCharacterIndexList({4, 2});
    SwitchTo("ann");
    Memory::i()->SetGold(20);

    Start();
    // The start selects the guest again, although ann's file was the last in use.
    EXPECT_EQ(Memory::i()->Gold(), 10);
    EXPECT_THAT(Memory::i()->RewardCharacterIndexList(), testing::ElementsAre(4, 2));
    EXPECT_EQ(SwitchTo("ann"), 20);
}

TEST_F(Saving, AFirstSignInCopiesTheGuestsFileWhicheverIsSelected) {
    Memory::i()->SetGold(10);
    EXPECT_EQ(SwitchTo("ann"), 10);
    Memory::i()->SetGold(999);
    // Bob gets the guest's 10, not the 999 of ann, whose file is selected at this moment.
    EXPECT_EQ(SwitchTo("bob"), 10);
    Memory::i()->SetGold(5);
    EXPECT_EQ(SwitchTo("ann"), 999);
    EXPECT_EQ(SwitchTo(Guest()), 10);
}

TEST_F(Saving, AUserWhoIsSignedInAtTheStartGetsTheirOwnFile) {
    IGameServices& services = Service<IGameServices>();
    services.Activate();
    services.Authenticate([](bool, const std::string&) {});
    ASSERT_TRUE(StepUntil([&] { return services.IsSignedIn(); }));
    // This first switch creates the user's file as a copy of the guest's, which holds no gold. The
    // 20 then set must not reach the guest.
    SwitchTo(services.User().id);
    Memory::i()->SetGold(20);
    ASSERT_EQ(SwitchTo(Guest()), 0);

    Send(AppStartRequest{});
    EXPECT_EQ(Memory::i()->Gold(), 20);
}

TEST_F(Saving, EachSelectedFileIsAnnouncedAndHoldsNothingInTheClear) {
    std::vector<std::filesystem::path> files;
    WorldState<SaveFileListener>().onSelected = [&](const auto& path) { files.push_back(path); };
    // Used as a file name, the second identity would lead out of the data folder.
    for (const std::string& identity : {Guest(), std::string("../ann")}) {
        SwitchTo(identity);
        Memory::i()->WriteString("Motto", "onwards");
    }

    ASSERT_EQ(files.size(), 2u);
    for (const auto& file : files) {
        EXPECT_EQ(file.parent_path(), dataFolder.Path());
        EXPECT_THAT(file.filename().string(), testing::MatchesRegex("[0-9a-f]{40}"));
        const std::string bytes = ReadFile(file).value();
        for (const char* text : {"Motto", "onwards", "Account_"}) EXPECT_EQ(bytes.find(text), std::string::npos);
    }
}

TEST_F(Saving, TheSaltsComeFromTheAssets) {
    Memory::i()->SetGold(10);
    Override("SaveSalts: save_salts\nfilenameSalt: " + std::string(40, 'a'));
    Start();
    // Another salt gives another file name, so the guest begins with a new file.
    EXPECT_EQ(Memory::i()->Gold(), 0);

    Override("SaveSalts: save_salts\npasswordSalt: " + std::string(40, 'a'));
    // Another password salt has to stop the launch with an error, rather than let the player begin
    // with an empty save.
    EXPECT_THROW(Launch(), AssetError);
}

TEST_F(Saving, TheFirstReadOfAKeyStoresItsDefault) {
    EXPECT_EQ(Memory::i()->ReadInteger("Hats", 5), 5);
    EXPECT_EQ(Blackboard::i()->ReadFloat("Wind", 2.5f), 2.5f);
    // The first read stored 2.5, so the new default of 7 has no effect.
    EXPECT_EQ(Blackboard::i()->ReadFloat("Wind", 7), 2.5f);
    Start();
    EXPECT_EQ(Memory::i()->ReadInteger("Hats", 7), 5);
}

TEST_F(Saving, DailyAdCapsHoldUntilMidnightWhateverTheLocale) {
    ASSERT_TRUE(Memory::i()->CheckDailyInstitialAdVisible());
    Memory::i()->SetTodayInstitialAdPlayCount(10);
    // One below the cap: the fifth rewarded ad of the day is the last, while ten interstitials are
    // the limit.
    Memory::i()->SetTodayRewardAdPlayCount(4);

    locale = "ko_KR.UTF-8";
    // The clock begins at noon, so this is 23:59 of the same day. The date was stored under the
    // earlier locale and has to be understood under the new one.
    now += 11h + 59min;
    Start();
    EXPECT_FALSE(Memory::i()->CheckDailyInstitialAdVisible());
    EXPECT_TRUE(Memory::i()->CheckDailyRewardAdVisible());
    Memory::i()->SetTodayRewardAdPlayCount(5);
    EXPECT_FALSE(Memory::i()->CheckDailyRewardAdVisible());

    // Midnight passes without a restart, so the counts have to expire in the running game.
    now += 1min;
    EXPECT_TRUE(Memory::i()->CheckDailyInstitialAdVisible());
    EXPECT_EQ(Memory::i()->TodayRewardAdPlayCount(), 0);
}

TEST_F(Saving, StoredTextsThatDoNotParseCountAsTheirDefaults) {
    const LocalTime never = std::chrono::local_days(1y / 1 / 1);
    // Nothing at all, another notation, a day that February lacks and an hour beyond 23.
    for (const char* text : {"", "1/2/2030 12:00 PM", "2030-02-30 12:00:00", "2030-01-01 25:00:00"}) {
        Memory::i()->WriteString("Account_LastAdPlayDateTime", text);
        EXPECT_TRUE(Memory::i()->LastAdPlayDateTime() == never) << text;
    }

    Memory::SetLastLoginPlatform(Platform::GPGS);
    EXPECT_EQ(Memory::LastLoginPlatform(), Platform::GPGS);
    Service<Preferences>().Save("LastLoginPlatform", std::string("Pigeon"));
    EXPECT_EQ(Memory::LastLoginPlatform(), Platform::None);
    // A number other than 0 and 1 counts as switched off here.
    Service<Preferences>().Save("UseSound", 2);
    EXPECT_FALSE(Memory::UseSound());
}

TEST_F(Saving, TheAdRewardRoundsHalvesToEven) {
    Blackboard& blackboard = *Blackboard::i();
    blackboard.SetSessionGold(3);
    // 3 * 2.5 = 7.5 goes up to 8, but 3 * 1.5 = 4.5 goes down to 4, where rounding halves up would
    // give 5.
    for (const auto& [factor, reward] : {std::pair(2.5f, 8), std::pair(1.5f, 4)}) {
        blackboard.rewardAdValueData = factor;
        EXPECT_EQ(blackboard.AdRewardValue(), reward);
    }
}

}  // namespace
}  // namespace Korvane::Runvale
