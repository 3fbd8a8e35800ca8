/*
 * Checks which analytics events the game's messages turn into, and that none get through before
 * the back end has reported itself available. One test reads the events back from the file that
 * the local back end writes. The others put SlowService in its place, which holds the readiness
 * callback until the test calls it from another thread, even after the manager or the game is
 * gone.
 */
#include <nlohmann/json.hpp>

#include <fstream>
#include <thread>

#include "messages/AccountMessages.h"
#include "messages/ScreenMessages.h"
#include "messages/SessionMessages.h"
#include "play/ServicesTest.h"
#include "services/analytics/AbstractAnalyticsManager.h"

namespace Korvane::Runvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Analytics : public ServicesTest {
protected:
    /// Each event in the file as its name and its parameters.
    std::vector<std::string> Events() {
        // ordered_json keeps the parameters as they stand in the file; the plain json type would
        // sort them by key and hide a wrong order.
        std::vector<std::string> events;
        std::ifstream file(Devices().analytics.EventFile());
        for (std::string line; std::getline(file, line);) {
            const auto event = nlohmann::ordered_json::parse(line);
            events.push_back(event["event"].get<std::string>() + " " + event["parameters"].dump());
        }
        return events;
    }
};

/// Keeps the readiness check open for the test to finish.
struct SlowService : IAnalytics {
    void CheckDependencies(std::function<void(bool)> done) override { finish = done; }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>&) override { events.emplace_back(name); }
    // The join means that the callback has returned before the test goes on, though it ran on a
    // foreign thread.
    void FinishOnAnotherThread(bool available) const { std::thread(finish, available).join(); }

    std::function<void(bool)> finish;
    std::vector<std::string> events;
};

TEST_F(Analytics, EachRecordBecomesItsEventWithItsParametersInOrder) {
    Start();
    Send(CharacterSelectData{4});
    // The two pick messages together yield a single CharacterPick event.
    Send(PickPlayerData{});
    Send(PickRewardCharacterRequest{1});
    Send(GameStartData{});
    Send(StageStartData{2});
    Send(StageClearData{.stageIndex = 2, .stageDistance = 60, .stageFriendCount = 3, .stageScore = 240});
    Send(GameOverData{.distance = 75, .score = 255});
    Request(AdPlayRequest{});
    PressBack();
    Send(RewardedGoldOpenRequest{35});
    SignIn();
    Send(SetScoreRecordData{50});
    // A number stays a number in the file, while a bool is written as the text "true".
    AbstractAnalyticsManager::i()->LogEvent("Mixed", EventParameters{{"a", 0.5}, {"b", true}, {"c", "text"}});

    EXPECT_THAT(Events(),
                ElementsAre(R"(CharacterSelect {"CharacterIndex":4})", R"(CharacterPick {"CharacterIndex":1})",
                            R"(GameStart {})", R"(StageStart {"StageIndex":2})",
                            R"(StageClear {"StageIndex":2,"FriendsCount":3,"Score":240,"Distance":60})",
                            R"(GameOver {"Distance":75,"Score":255})", R"(AdsStart {})", R"(AdsEnd {})",
                            R"(AdsReward {"Amount":35})", R"(Achievement {"AchievementName":"score_50"})",
                            R"(Mixed {"a":0.5,"b":"true","c":"text"})"));
}

TEST_F(Analytics, EventsAreDroppedUntilTheCheckHasSucceeded) {
    SlowService service;
    Launch();
    ProvideService<IAnalytics>(service);
    // These frames let the manager ask for the check. Until then finish is empty, and calling it
    // would throw.
    Step(AnswerFrames);
    Request(AdPlayStartData{});
    service.FinishOnAnotherThread(false);
    Step();
    Request(AdPlayStartData{});

    service.FinishOnAnotherThread(true);
    Step();
    Send(AdPlayEndData{});
    EXPECT_THAT(service.events, ElementsAre("AdsEnd"));
    // The service is a local variable, so the game that was given it has to go first.
    game.reset();
}

TEST_F(Analytics, TheCheckMayEndAfterTheBackEndOrTheWholeGameIsGone) {
    SlowService service;
    Launch();
    ProvideService<IAnalytics>(service);
    Step(AnswerFrames);
    AbstractAnalyticsManager::i()->Owner().Destroy();
    Step();
    service.FinishOnAnotherThread(true);
    Request(AdPlayEndData{});

    game.reset();
    // The stored callback runs once more with no game left, and must neither crash nor log.
    service.FinishOnAnotherThread(true);
    EXPECT_THAT(service.events, IsEmpty());
}

}  // namespace
}  // namespace Korvane::Runvale
