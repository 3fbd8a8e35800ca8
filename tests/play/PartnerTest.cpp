/*
 * Runs the reward point screens against a fake partner, which answers at once and records the end
 * of the address of each request. The tests switch the feature on through asset overrides, enter
 * as a user or a guest, and compare the recorded paths after each stage. TakePaths empties the
 * record, so a check sees what was asked since the one before.
 */
#include "play/ScreenTest.h"
#include "services/rewardpoints/AES.h"

namespace Korvane::Runvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// AES-256 takes a key of 32 bytes. The settings and the fake partner share it, so the game can
// read the answers.
const std::string Key(32, 'K');
const std::string Daily = "/DailyLogin";
const std::string Link = "/GameGetDAccountQtcry";
const std::string Points = "/GameVLUPDQtcry";

/// A partner who links every player and grants one point, at once.
class WillingPartner : public IHttpClient {
public:
    std::shared_ptr<const HttpExchange> PostJson(const std::string& address, const std::string&, float) override {
        // Keeps the part from the last slash on, so "host/api/DailyLogin" is recorded as
        // "/DailyLogin".
        paths.push_back(address.substr(address.rfind('/')));
        const std::string record = fmt::format(R"({{"dAccountSN":5,"vl":1,"auk":"{}"}})", Key);
        const std::string answer = fmt::format(R"({{"result":1,"data":"{}"}})", *AES::AESEncrypt256(record, Key));
        return std::make_shared<HttpExchange>(HttpExchange{.done = true, .answer = answer});
    }

    /// Those asked for since the last call.
    std::vector<std::string> TakePaths() { return std::exchange(paths, {}); }

private:
    std::vector<std::string> paths;
};

/// The reward points as the shipped screens offer them.
class Partner : public ScreenTest {
protected:
    // The partner is a member of this class and is destroyed before the base class. The game has
    // to go first, or it would outlive the client it was given.
    ~Partner() override { game.reset(); }

    void SwitchOn() {
        Override("{GameSettings: settings, buildSettings: {enableVelmora: true}}");
        Override("{VelmoraSettings: services/reward_points, aesKey: " + Key + "}");
    }
    void EnterAs(const std::string& button) {
        Start();
        // Placed between Start and the press, so that the requests made on entering already reach
        // the fake.
        ProvideService<IHttpClient>(partner);
        Press(button);
        ASSERT_TRUE(WaitForButton("Start"));
    }
    void LoseARun() {
        Press("Start");
        ASSERT_TRUE(StepUntil([] { return CanPress("Restart"); }, 60));
    }

    WillingPartner partner;
};

TEST_F(Partner, ASignedInPlayerLogsInDailyLinksAndEarnsAPointForARun) {
    SwitchOn();
    EnterAs("SignIn");
    EXPECT_THAT(partner.TakePaths(), ElementsAre(Daily));

    Press("PartnerRegister");
    EXPECT_TRUE(WaitForText("연동 성공"));
    Press("PartnerApp");
    Press("PartnerLink");
    EXPECT_THAT(partner.TakePaths(), ElementsAre(Link, Link, Link));
    EXPECT_THAT(log.messages, testing::Contains(testing::HasSubstr("/partner-app")));

    LoseARun();
    EXPECT_TRUE(WaitForText("1 포인트 를 획득하셨습니다."));
    EXPECT_THAT(partner.TakePaths(), ElementsAre(Link, Points));

    // Moving the test's clock by a day makes the login due again on the next visit to the start
    // screen.
    now += std::chrono::days(1);
    Press("Restart");
    ASSERT_TRUE(WaitForButton("Start"));
    EXPECT_THAT(partner.TakePaths(), ElementsAre(Daily));
}

TEST_F(Partner, HearsNothingAsShippedNorOfAGuest) {
    EnterAs("SignIn");
    LoseARun();
    // Signs out, so that the second start can be entered as a guest.
    Send(LogoutRequest{});

    SwitchOn();
    EnterAs("Guest");
    LoseARun();
    EXPECT_THAT(partner.TakePaths(), IsEmpty());
}

}  // namespace
}  // namespace Korvane::Runvale
