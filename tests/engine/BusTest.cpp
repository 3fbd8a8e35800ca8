/*
 * Sends records through the one shared bus and checks who hears them, in what order and how many
 * answered. Handlers append letters to `calls`, so a string shows the order of delivery. The bus
 * outlives each call to Send, and subscriptions end with the `subscriber` object that owns them.
 */
#include "support/Recorder.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Ping {};
struct Pong {};
struct Question {
    int number;
};

class BusTest : public WorldTest {
protected:
    template <class Record>
    Subscription On(std::function<void()> action, Bus::Group group = {}, std::int64_t order = 0) {
        // The comma expression runs the action and then returns true, so a handler made here
        // counts as having acted.
        return bus.Subscribe<Record>(
            subscriber, [action](const Record&) { return action(), true; }, group, order);
    }

    Bus& bus = Bus::Instance();
    Ref<SceneObject> subscriber = CreateObject("Subscriber");
    std::string calls;
};

TEST_F(BusTest, HandlersOfTheGroupRunByOrderAndThoseThatActAreCounted) {
    EXPECT_EQ(Send(Ping{}), 0);
    On<Ping>([&] { calls += 'b'; }, {}, 5);
    const Subscription first = On<Ping>([&] { calls += 'a'; }, {}, -1);
    On<Ping>([&] { calls += 'g'; }, 7);
    bus.Subscribe<Ping>(subscriber, [](const Ping&) { return false; });

    // The handlers run as a (-1), then b (5). The one that returns false is not counted, and g
    // waits for group 7.
    EXPECT_EQ(Send(Ping{}), 2);
    EXPECT_EQ(bus.Broadcast(nullptr, Ping{}, 7), 1);
    bus.Unsubscribe(first);
    EXPECT_EQ(Send(Ping{}), 1);
    EXPECT_EQ(calls, "abgb");
    // The first send, which had no handlers, counts too.
    EXPECT_EQ(bus.SentCounts().at("Ping"), 4);
}

TEST_F(BusTest, AQuestionCollectsOnlyTheAnswersGiven) {
    EXPECT_TRUE(bus.Ask<int>(nullptr, Question{1}).empty());
    for (int factor : {2, 0, 3}) {
        // Factor 0 returns false, so its answer is dropped although it was written; 10 * 2 and 10
        // * 3 remain.
        bus.SubscribeQuestion<Question, int>(subscriber, [factor](const Question& question, int& answer) {
            answer = question.number * factor;
            return factor != 0;
        });
    }
    const auto answers = bus.Ask<int>(nullptr, Question{10});
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].response, 20);
    EXPECT_EQ(answers[1].response, 30);
    EXPECT_EQ(answers[0].subscriber->Name(), "Subscriber");
}

TEST_F(BusTest, ARecordSentFromInsideItsOwnDeliveryReachesNobody) {
    On<Ping>([&] { Send(Pong{}); });
    On<Pong>([&] { EXPECT_EQ(Send(Ping{}), 0); });
    On<Ping>([&] { calls += 'x'; });
    // The nested Ping is refused, yet the outer delivery goes on to its second handler.
    EXPECT_EQ(Send(Ping{}), 2);
    EXPECT_EQ(calls, "x");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Ping")));
}

TEST_F(BusTest, ChangesDuringADeliveryWaitUntilNoDeliveryIsInProgress) {
    Subscription old, changer, brief;
    changer = On<Ping>([&] {
        if (!calls.empty()) return;
        bus.Unsubscribe(old);
        On<Ping>([&] { calls += 'n'; });
        brief = On<Ping>([&] { calls += '!'; });
    });
    old = On<Ping>([&] { calls += 'o'; });
    On<Pong>([&] {
        Send(Ping{});
        Send(Ping{});
        bus.Unsubscribe(brief);
    });
    Send(Pong{});
    Send(Ping{});
    // Both inner Pings run within Pong's delivery, so `old` hears both and gives "oo". Afterwards
    // the changes take effect: `old` is gone, 'n' is in, and `brief` was cancelled before it could
    // hear anything.
    EXPECT_EQ(calls, "oon");
}

TEST_F(BusTest, ASubscriptionEndsWithItsSubscriberEvenOneThatItsHandlerDestroys) {
    On<Ping>([&] {
        subscriber->Destroy();
        subscriber->SetParent(CreateObject("Made in a handler"));
    });
    EXPECT_EQ(Send(Ping{}), 1);
    Step();
    EXPECT_EQ(Send(Ping{}), 0);
    EXPECT_EQ(bus.SubscriptionCount(), 0u);
}

}  // namespace
}  // namespace Korvane
