/*
 * Drives the points manager against a real HTTPS server on the loopback interface and checks what
 * is sent, shown and remembered. The fixture holds a world whose calendar the tests can move, a
 * server with ready answers, and recorders of toasts, result bars and the busy indicator. `Start`
 * loads the settings and signs in. `EarnPoints` then runs one whole operation: the daily ping when
 * it is due, a link request that yields an account number and a key, and a points request under
 * that key, whose answer brings the next key. Tests change the server's answers between
 * operations.
 */
#include <thread>

#include "LoopbackServer.h"
#include "framework/settings/SettingsLoader.h"
#include "messages/ScreenMessages.h"
#include "platform/DeviceServices.h"
#include "services/rewardpoints/AES.h"
#include "services/rewardpoints/VelmoraRelay.h"
#include "services/rewardpoints/VelmoraSettings.h"
#include "support/Endurance.h"
#include "support/Recorder.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Response = LoopbackServer::Response;

const std::string Daily = "/DailyLogin";
const std::string Link = "/GameGetDAccountQtcry";
const std::string Points = "/GameVLUPDQtcry";

// The characters themselves are the 32 bytes of the key; they are not decoded from hex.
const std::string LinkKey = "0123456789ABCDEF00112233445566FF";
const std::string AuthKey = "FE082AC2F72F0EC8BA07C699FD86CE9D";
const std::string OtherKey(32, 'x');

// Made with: openssl enc -aes-256-cbc -K <the key in hex> -iv <32 zeros> -base64 -A | tr + @

// {"id":0,"data":"","cSN":7000000001,"gSN":42,"gameAccountType":2,"gameAccountTypeID":"local-player"}
const std::string LinkRequestCipher =
    "7TCbfaAixKaV3849muvsBGeatn1d09rkJaSKppODuHE0x79ziZ1mH2zsoYVNX69wypip33cZBJb4G9XwQKxDqs6c"
    "T5Waee5CfGhOmBoKWlHDAKbSEZ8sjtYIjgRBDeg0ppnkp3W/J7nyllsztuBXqQ==";
// {"dAccountSN":9000000005,"auk":<AuthKey>}
const std::string LinkAnswerCipher =
    "tdWSvLiFzRkUH85hVitNwHgLc7tKj4GrF7H2651BwGO2oPj1YPGVaFOEogHeUjxLu8EMEFCXRKZaUHwF3SC0pdTd"
    "A9cNxXZWoG@C@i/ez4E=";
// {"id":0,"data":"","cSN":7000000001,"GSN":42,"gameAccountType":2,"gameAccountTypeID":"local-player","vl":2,
//  "dAccountSN":0}
const std::string PointsRequestCipher =
    "547Ym29eR7U0Fmxp3htqBb0Q@0bSPAUvUaBHwpN2xiznXlGpsT65Syn5cMLKjI4KN3Whxbud1Yj0z1tAEmH1@sfz"
    "@GB7C1H3oWF6U6igOw0l3Nmk2FKQXXwO5vTDXa@ay4Ezu82gyGAcqDtiYkFA8o8iDEQfLVssr8xvHtSJImw=";

Response Envelope(int result, const std::string& data = "") {
    return {fmt::format(R"({{"result":{},"data":"{}"}})", result, data)};
}

Response Success(const std::string& json, const std::string& key) {
    return Envelope(1, AES::AESEncrypt256(json, key).value());
}

// Can be read only by an operation whose link gave AuthKey. It hands over OtherKey, so a test can
// tell from the next request which of the two keys the manager holds.
Response Granted(int points) {
    return Success(fmt::format(R"({{"vl":{},"overUserVL":0,"overGameVL":0,"auk":"{}"}})", points, OtherKey), AuthKey);
}

Response Held(Response response) {
    response.held = true;
    return response;
}

class RewardPointsTest : public WorldTest {
protected:
    struct Options {
        std::string build = "enableVelmora: true";
        std::string origin = "https://127.0.0.1";
        std::string key = LinkKey;
    };

    RewardPointsTest() {
        // Keeps a proxy set in the environment from taking the requests meant for the loopback
        // server.
        setenv("no_proxy", "*", 1);
        services.ProvideTo(*world);
        services.http.TrustOnly(certificate);
        types.Add<GameSettings, SettingsLoader, VelmoraManager, VelmoraRelay, VelmoraSettings>();
        // With these two answers an untouched operation succeeds: the link gives account
        // 9000000005 and AuthKey, and the points answer grants 2 points and gives OtherKey.
        server.Answer(Link, Envelope(1, LinkAnswerCipher));
        server.Answer(Points, Granted(2));
    }
    ~RewardPointsTest() override {
        // Holds for every test here: no key may show up in a message or a warning.
        for (const auto& lines : {log.messages, log.warnings}) {
            for (const std::string& key : {LinkKey, AuthKey, OtherKey}) EXPECT_THAT(lines, Each(Not(HasSubstr(key))));
        }
        // The world is a member of the base class and would outlive the services and the
        // calendar's `now`, which are members of this one. It has to go while they still exist.
        world.reset();
    }

    void Start() { Start(Options()); }
    void Start(const Options& options) {
        // Doubled braces come out of the formatting as single ones, so `{{{0}}}` becomes the build
        // settings within one pair of braces. Both endpoints that get requests point at the
        // server's own port.
        Load(fmt::format(R"(
template: game
components:
  SettingsLoader: {{asset: {{buildSettings: {{{0}}}}}}}
  VelmoraManager:
    settings:
      frontPageEndpoint: https://front.example
      dailyLoginEndpoint: {1}:{2}
      accountEndpoint: {1}:{2}
      cSN: 7000000001
      gSN: 42
      aesKey: "{3}"
      app: {{packageName: example.main, storePage: "https://main.example"}}
      onestoreApp: {{packageName: example.other, storePage: "https://other.example"}}
---
template: buttons
components:
  VelmoraRelay:
)",
                         options.build, options.origin, server.Port(), options.key));
        manager = Spawn("game")->Find<VelmoraManager>();
        manager->SetVLActive(true);
        SignIn();
    }

    void SignIn() {
        services.gameServices.Activate();
        services.gameServices.Authenticate([](bool, const std::string&) {});
        Step();
    }

    /// Runs frames that take no time, so that the server can be as slow as it likes without a time-out.
    void WaitUntil(const std::function<bool()>& condition) {
        // There is no limit on the number of frames, so the condition must be one that is sure to
        // come.
        while (!condition()) {
            world->RunFrame(0);
            std::this_thread::yield();
        }
    }
    // Returns at once when no request is under way. Where the manager waits before it sends, a
    // test has to step past that delay first.
    void Settle() {
        WaitUntil([this] { return !services.http.IsBusy(); });
    }
    void EarnPoints() {
        manager->GetVLPoint(2);
        Settle();
    }
    std::size_t Count(const std::string& path) const { return server.Requests(path).size(); }

    /// The toasts since the last call, run together.
    std::string TakeToasts() {
        std::string texts;
        for (const auto& toast : std::exchange(toasts.records, {})) texts += toast.message;
        return texts;
    }

    // Nine in the morning of 1 May 2030. Tests add to it to reach a later hour or the next day.
    LocalTime now = std::chrono::local_days(2030y / 5 / 1) + 9h;
    // Replaces the world that the base class made. The calendar reads `now` at each call, so a
    // change to it takes effect without a new world. This must come before the services are given
    // to the world in the constructor.
    World& worldWithCalendar = world.emplace(WorldOptions{.calendar = [this] { return now; }});

    TemporaryFolder folder;
    // The order of these three members counts: the folder must exist before the server writes its
    // certificate there, and it is removed after the server is gone.
    const std::filesystem::path certificate = folder.Path() / "server.pem";
    LoopbackServer server{certificate};
    std::vector<std::string> pages;
    // Empty at first, so that launching an app fails until a test names one.
    std::string installedApp;
    DeviceServices services{{.dataFolder = folder.Path(),
                             .openPage = [this](const std::string& address) { pages.push_back(address); },
                             .launchApp = [this](const std::string& package) { return package == installedApp; }}};
    Ref<VelmoraManager> manager;

    Recorder<Runvale::VelmoraMessageOpenRequest> toasts;
    Recorder<Runvale::MessageBarOpenRequest> bars;
    Recorder<AsyncOperationIndicatorOpenRequest> busy;
    Recorder<AsyncOperationIndicatorCloseRequest> idle;
};

TEST_F(RewardPointsTest, TheThreeRequestsHaveExactlyThePartnersBytes) {
    Start();
    EarnPoints();

    // The order of the fields is part of the check, since the encrypted text depends on it. The
    // link request carries the game's number 42 as its id, the points request the account number
    // from the link answer.
    const std::pair<std::string, std::string> expected[] = {
        {Daily, R"({"cSN":7000000001,"gSN":42,"GameAccountTypeID":"local-player","GameAccountType":2})"},
        {Link, R"({"id":42,"data":")" + LinkRequestCipher + R"("})"},
        {Points, R"({"id":9000000005,"data":")" + PointsRequestCipher + R"("})"},
    };
    for (const auto& [path, body] : expected) {
        ASSERT_EQ(Count(path), 1u) << path;
        EXPECT_EQ(server.Requests(path)[0].body, body);
        EXPECT_EQ(server.Requests(path)[0].contentType, "application/json");
    }
}

TEST_F(RewardPointsTest, TheDailyPingGoesOutOnceADayEvenWhenItFails) {
    Start();
    server.Answer(Daily, {.status = 500});
    EarnPoints();
    // 9:00 and 14 hours make 23:00, still the same day. The further hour below reaches midnight,
    // and with it a new day. The failed ping in between is not repeated.
    now += 14h;
    EarnPoints();
    EXPECT_EQ(Count(Daily), 1u);

    now += 1h;
    EarnPoints();
    EXPECT_EQ(Count(Daily), 2u);
}

TEST_F(RewardPointsTest, EachPointsAnswerHasItsToastAndLinkState) {
    struct Case {
        Response answer;
        std::string toast;
        bool linked = true;
    };
    // Each operation links anew and so gets AuthKey back, which keeps the cases apart. Grants of 0
    // and 4 show no toast. A result of 7 is a refusal and unlinks, whereas the two daily limits do
    // not. The last five cannot be taken as answers and change nothing: 4294967297, for one, is
    // 2^32 + 1 and would pass for 1 point if cut to 32 bits.
    const Case cases[] = {
        {Granted(1), "1 포인트 를 획득하셨습니다."},
        {Granted(3), "3 포인트 를 획득하셨습니다."},
        {Granted(0)},
        {Granted(4)},
        {Envelope(10201), "해당 게임의 하루 획득 가능한 VL가 최대입니다. 획득 할 수 없습니다."},
        {Envelope(10202), "유저의 하루 획득 가능한 VL가 최대입니다. 획득 할 수 없습니다."},
        {.answer = Envelope(7), .linked = false},
        {{.body = Granted(1).body, .status = 503}},
        {{"<html>"}},
        {Success(R"({"vl":"1"})", AuthKey)},
        {Success(R"({"vl":4294967297})", AuthKey)},
        {Success(R"({"vl":1})", OtherKey)},
    };
    Start();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answer.body);
        server.Answer(Points, test.answer);
        EarnPoints();
        EXPECT_EQ(TakeToasts(), test.toast);
        EXPECT_EQ(manager->VLLoggedIn(), test.linked);
    }
}

TEST_F(RewardPointsTest, ARefusedLinkUnlinksAndAnUnreadableOneOnlyStops) {
    Start();
    EarnPoints();
    // Each fails at another stage: no JSON, no object, a result of the wrong type, missing data,
    // data that is not base64, and a cipher text that lost 3 of its 80 bytes and so has no whole
    // number of 16-byte blocks. The last one decrypts well, but to a bare number.
    const Response unreadable[] = {{""},
                                   {"{}"},
                                   {"[1]"},
                                   {R"({"result":"1"})"},
                                   {"\xff\xfe"},
                                   Envelope(1),
                                   Envelope(1, "not base64"),
                                   Envelope(1, LinkAnswerCipher.substr(4)),
                                   Success("7", LinkKey)};
    for (const Response& answer : unreadable) {
        server.Answer(Link, answer);
        EarnPoints();
        EXPECT_TRUE(manager->VLLoggedIn()) << answer.body;
    }
    // This one can be read, and it says no. That is what takes the link away.
    server.Answer(Link, Envelope(0));
    EarnPoints();

    EXPECT_FALSE(manager->VLLoggedIn());
    // The one points request is from the first operation; none of the bad links was followed by
    // another.
    EXPECT_EQ(Count(Points), 1u);
}

TEST_F(RewardPointsTest, AnUnreadableAnswerEndsItsOperationAndLeavesTheLinkAndTheKeyAsTheyWere) {
    const std::string link = fmt::format(R"({{"dAccountSN":9000000005,"auk":"{}"}})", AuthKey);
    const std::string points = fmt::format(R"({{"vl":2,"overUserVL":0,"overGameVL":0,"auk":"{}"}})", OtherKey);
    Start();
    // The plain text of a points request, to be encrypted again below under whichever key is
    // expected.
    const std::string request = AES::AESDecrypt256(PointsRequestCipher, AuthKey).value();
    // A damaged link can give a key that the sound points answer cannot be read with, so the path must be that of the
    // damaged answer.
    const auto refused = [&](const std::string& path) {
        const std::string warning = fmt::format("the answer from {} cannot be read", path);
        return std::ranges::any_of(log.warnings,
                                   [&](const std::string& line) { return line.find(warning) != std::string::npos; });
    };
    Random random;
    int unreadableRounds = 0;
    for (int round = 0; round < Rounds(40, 1000); ++round) {
        SCOPED_TRACE(round);
        // Linked, with the key that the points answer gave.
        server.Answer(Link, Success(link, LinkKey));
        server.Answer(Points, Success(points, AuthKey));
        EarnPoints();
        ASSERT_TRUE(manager->VLLoggedIn());

        // One of the two answers gets a fault, inside or outside its encryption. Half the faulty links come after a
        // visit to the registration page, which waits with the busy indicator.
        const bool linkDamaged = round % 2 == 0;
        // Of eight rounds, 0, 2, 4 and 6 damage the link, and 4 and 6 of these begin with a visit.
        const bool visit = linkDamaged && round % 8 >= 4;
        const auto answer = [&](bool damaged, const std::string& json, const std::string& key) {
            if (!damaged) return Success(json, key);
            // Rounds 0 and 1 of each four damage the JSON before it is encrypted, so that the
            // decryption works and the content is wrong. Rounds 2 and 3 damage the finished
            // envelope.
            return round % 4 < 2 ? Success(Mutated(json, random), key)
                                 : Response{Mutated(Success(json, key).body, random)};
        };
        server.Answer(Link, answer(linkDamaged, link, LinkKey));
        server.Answer(Points, answer(!linkDamaged, points, AuthKey));
        // Drops the warnings of earlier rounds, which `refused` would otherwise take for this
        // one's.
        log.warnings.clear();
        // The server and the recorders count over all rounds, so each check compares with the
        // count from before the operation.
        const std::size_t links = Count(Link);
        const std::size_t pointsAsked = Count(Points);
        const int bells = busy.Count();
        if (visit) {
            manager->OpenVLRegistrationPage();
            // Gets past the two seconds that the manager waits after opening the page before it
            // links.
            StepSeconds(2.1f);
        } else {
            manager->GetVLPoint(2);
        }
        Settle();
        StepSeconds(1);
        EXPECT_EQ(busy.Count(), bells + (visit ? 1 : 0));
        EXPECT_EQ(idle.Count(), busy.Count()) << "the busy indicator was left open";
        // A fault can leave an answer that can be read, and that is taken as it stands.
        if (!refused(linkDamaged ? Link : Points)) continue;

        ++unreadableRounds;
        EXPECT_EQ(Count(Link), links + 1);
        EXPECT_EQ(Count(Points), pointsAsked + (linkDamaged ? 0 : 1)) << "the operation went on";
        ASSERT_TRUE(manager->VLLoggedIn());
        // With no answer to the link, the next points request goes by the link and the key as they are.
        server.Answer(Link, {.status = 500});
        server.Answer(Points, Granted(1));
        EarnPoints();
        const std::string body = server.Requests(Points).back().body;
        EXPECT_THAT(body, HasSubstr(R"("id":9000000005)"));
        // After a damaged link the manager still has OtherKey, from the sound points answer at the
        // start of the round. After a damaged points answer it has AuthKey, from the sound link
        // just before.
        EXPECT_THAT(body, HasSubstr(AES::AESEncrypt256(request, linkDamaged ? OtherKey : AuthKey).value()));
    }
    // Guards against a test that passes because nearly every round was skipped: of 40 rounds, more
    // than 10 must have had an unreadable answer.
    EXPECT_GT(unreadableRounds, Rounds(40, 1000) / 4);
}

TEST_F(RewardPointsTest, WhenLinkingFailsTheLastKeyIsUsedAndOnceExpiredIsWorthASecondTry) {
    Start();
    EarnPoints();
    server.Answer(Link, {.status = 500});
    server.Answer(Points, Envelope(10202));

    // The key dates from the first operation, as the refused points answers bring no new one. At
    // 89 minutes it still counts as fresh, so one failed link is enough (2 in all). At 90 it has
    // expired and the link is tried twice (4 in all), after which the old key is used all the
    // same.
    now += 89min;
    EarnPoints();
    EXPECT_EQ(Count(Link), 2u);
    now += 1min;
    EarnPoints();
    EXPECT_EQ(Count(Link), 4u);

    ASSERT_EQ(Count(Points), 3u);
    const std::string request = AES::AESDecrypt256(PointsRequestCipher, AuthKey).value();
    EXPECT_THAT(server.Requests(Points)[2].body, HasSubstr(AES::AESEncrypt256(request, OtherKey).value()));
}

TEST_F(RewardPointsTest, APointsAnswerIsReadWithTheKeyOfItsOwnRequest) {
    Start();
    server.Answer(Points, Held(Granted(2)));
    manager->GetVLPoint(2);
    // The request must have reached the server before the link answer changes, or the new link
    // could get ahead of it.
    WaitUntil([&] { return Count(Points) == 1; });

    server.Answer(Link, Success(R"({"dAccountSN":5,"auk":")" + OtherKey + R"("})", LinkKey));
    // Clears the account number, so that the wait below ends with the second link and not with the
    // first. By then the manager holds OtherKey, with which the held answer cannot be read.
    manager->SetAccountSN(0);
    manager->VLLogin();
    WaitUntil([&] { return manager->VLLoggedIn(); });
    server.Release();
    Settle();

    EXPECT_EQ(TakeToasts(), "2 포인트 를 획득하셨습니다.");
}

TEST_F(RewardPointsTest, ASilentServerIsGivenUpAfterThreeSecondsEvenDuringAPause) {
    Start();
    server.Answer(Link, Held(Envelope(1, LinkAnswerCipher)));
    SetTimeScale(0);
    manager->OpenVLRegistrationPage();
    StepSeconds(2.1f);
    // These frames take no time and so use up none of the three seconds.
    WaitUntil([&] { return Count(Link) == 1; });

    // The request went out about 0.1 seconds before the end of the first step. That makes about
    // 2.8 seconds here, just short of the limit, and 3.2 after the next step.
    StepSeconds(2.7f);
    EXPECT_EQ(idle.Count(), 0);
    StepSeconds(0.4f);
    EXPECT_EQ(idle.Count(), 1);
    ASSERT_EQ(bars.Count(), 1);
    EXPECT_EQ(bars.records[0].message, "연동 실패");
}

TEST_F(RewardPointsTest, AnUntrustedCertificateGetsNoRequest) {
    Start();
    services.http.TrustOnly({});
    EarnPoints();
    // The handshake fails before any HTTP is spoken, so the server has nothing to note.
    EXPECT_EQ(Count(Daily) + Count(Link), 0u);
}

TEST_F(RewardPointsTest, ATrustedCertificateForAnotherNameGetsNoRequest) {
    // The name leads to the same server and its certificate is trusted, so what stops the requests
    // is the check of the name.
    Start({.origin = "https://localhost"});
    EarnPoints();
    EXPECT_EQ(Count(Daily) + Count(Link), 0u);
}

TEST_F(RewardPointsTest, AKeyOfTheWrongLengthEndsTheOperationAndTheIndicator) {
    // 33 characters. The fault shows when the link request is to be encrypted, so nothing is sent,
    // yet the indicator must still close.
    Start({.key = LinkKey + "0"});
    manager->OpenVLApp();
    StepSeconds(2.1f);
    Settle();

    EXPECT_EQ(Count(Link), 0u);
    EXPECT_EQ(idle.Count(), 1);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("not 32 bytes")));
}

TEST_F(RewardPointsTest, RegistrationOpensThePageAndThenLinks) {
    Start();
    // Has a space, an ampersand and an equals sign, which must be escaped in the address or they
    // would pass for another GSN parameter. The second sign-in makes the manager take up the new
    // id.
    services.gameServices.SetProfileId("a b&GSN=1");
    SignIn();
    Spawn("buttons")->CallByName("OpenVLRegistrationPage");
    EXPECT_THAT(pages, ElementsAre("https://front.example/QTWGame?CSN=7000000001&GSN=42&GameAccountType=2"
                                   "&GameAccountTypeID=a%20b%26GSN%3D1&GameMarketType=1"));
    EXPECT_EQ(busy.Count(), 1);

    StepSeconds(1.9f);
    EXPECT_FALSE(services.http.IsBusy());
    StepSeconds(0.2f);
    Settle();
    ASSERT_EQ(bars.Count(), 1);
    EXPECT_EQ(bars.records[0].message, "연동 성공");
    EXPECT_EQ(idle.Count(), 1);
}

TEST_F(RewardPointsTest, TheStorePageOpensOnlyWhereThePartnersAppIsMissing) {
    // This store type selects the settings under `onestoreApp`, hence other.example below. The
    // second call finds the app installed and opens no page, but both calls show the indicator.
    Start({.build = "enableVelmora: true, appStoreType: Onestore"});
    manager->OpenVLApp();
    installedApp = "example.other";
    manager->OpenVLApp();

    EXPECT_THAT(pages, ElementsAre("https://other.example"));
    EXPECT_EQ(busy.Count(), 2);
}

TEST_F(RewardPointsTest, SignedOutItUnlinksAndSendsNothing) {
    Start();
    services.gameServices.SignOut();
    // Set after signing out, to show that an account number alone does not make a link.
    manager->SetAccountSN(5);
    manager->GetVLPoint(1);
    manager->OpenVLRegistrationPage();

    EXPECT_FALSE(manager->VLLoggedIn());
    EXPECT_FALSE(services.http.IsBusy());
    EXPECT_THAT(pages, IsEmpty());
}

TEST_F(RewardPointsTest, TestModeNeedsNoSignInAndLaunchesNoApp) {
    Start({.build = "enableVelmora: true, loginTest: true"});
    services.gameServices.SignOut();
    manager->OpenVLApp();
    manager->OpenVLRegistrationPage();

    EXPECT_THAT(log.warnings, Contains("Test VL App Open"));
    // A single page, so opening the app led to no store page either. The closing & shows that the
    // id ends there.
    EXPECT_THAT(pages, ElementsAre(HasSubstr("GameAccountTypeID=test_account_id&")));
}

class SwitchedOffTest : public RewardPointsTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(EitherSwitch, SwitchedOffTest, testing::Bool());

TEST_P(SwitchedOffTest, NothingIsSentOrShown) {
    // The two switches are set against each other: with true the build has the feature but it is
    // made inactive, with false it is active but not in the build. Either one being off must be
    // enough.
    Start({.build = fmt::format("enableVelmora: {}", GetParam())});
    manager->SetVLActive(!GetParam());
    const Ref<SceneObject> buttons = Spawn("buttons");
    for (const char* call : {"VLCheckDate", "VLLogin", "OpenVLRegistrationPage", "OpenVLApp"}) {
        // The calls must still find their methods, even though these do nothing.
        EXPECT_TRUE(buttons->CallByName(call));
    }
    manager->GetVLPoint(1);

    EXPECT_FALSE(services.http.IsBusy());
    EXPECT_THAT(pages, IsEmpty());
    EXPECT_EQ(busy.Count(), 0);
    // The buttons hide themselves when a frame runs, so one is needed before the check.
    Step();
    EXPECT_FALSE(buttons->IsActive());
}

}  // namespace
}  // namespace Korvane
