/*
 * Plays hazards on short track layouts and checks when they give notice, strike, turn, fall silent
 * and stop. A table of encounters runs each hazard twice, with moves that must end the run and
 * moves that must get past it. Other tests measure game time between events by stepping until a
 * condition changes, so the order of the waits matters: each starts where the last one ended.
 * Sending a cell through the pool in the middle of a turn or a stroke checks that nothing of the
 * old state comes back.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/scene/Services.h"
#include "gameplay/bots/Enemy.h"
#include "gameplay/camera/EndlessCamera.h"
#include "gameplay/combat/Bullet.h"
#include "gameplay/hazards/RotatableShooter.h"
#include "gameplay/hazards/StandTurn.h"
#include "gameplay/hazards/Trap.h"
#include "gameplay/hazards/Turret.h"
#include "gameplay/hazards/TurretNotifier.h"
#include "gameplay/track/Pattern.h"
#include "gameplay/track/PatternGrid.h"
#include "play/RunTest.h"

namespace Korvane::Runvale {
namespace {

/// A timer takes a frame or two to notice that it has run out, and a round has several.
constexpr float AFewFrames = 0.09f;

// A wait in seconds from the start of the run, then one letter per step for Walk. An empty string
// stands still and lets the hazard come.
struct Attempt {
    float wait;
    const char* moves;
};

struct Encounter {
    const char* name;
    const char* rows;
    const char* ending;
    Attempt careless;
    Attempt careful;
};

// Rows run from the far end of the track to the near one, and @ is where the player starts. For
// Burr, U walks straight into the X one row ahead, while LUU steps aside first and ends at y = 2,
// a row beyond it. Bear has the same wait of 3 seconds in both attempts, and one step more makes
// the difference.
const Encounter Encounters[] = {
    {"Burr", "....X.... ....@....", "GameOver_Enemy", {0, "U"}, {0, "LUU"}},
    {"Hound", "....e.... ......... ....@....", "GameOver_Enemy", {0, ""}, {0, "LLUUUUU"}},
    {"Boar", "....V.... ......... ......... ....@....", "GameOver_Enemy", {0, ""}, {0, "LUUUU"}},
    {"Bear", ".......Z. ......... ....@....", "GameOver_Enemy", {3, "UU"}, {3, "UUU"}},
    {"Beetles", "m.......g ....@....", "GameOver_Enemy", {0, "U"}, {4.3f, "UU"}},
    {"Slime", "....i.... ......... ......... ....@....", "GameOver_Bullet", {0, ""}, {0, "LUUUU"}},
    {"Cannon", "..C...... ....@....", "GameOver_Bullet", {0, ""}, {1.8f, "UUUUUUU"}},
    {"TurningCrossbow", "..R...... ....@....", "GameOver_Bullet", {0, "U"}, {2, "UU"}},
    {"Crossbow", "........Q ....@....", "GameOver_Bullet", {1.5f, "U"}, {2, "UU"}},
    {"Imp", "....@.W..", "GameOver_Bullet", {0, ""}, {2.5f, "UUUU"}},
    {"Spikes", "....S.... ....@....", "GameOver_Trap", {2.8f, "UU"}, {3.5f, "UU"}},
    {"Axe", "...k..... ....@....", "GameOver_Trap", {2.8f, "UU"}, {3.5f, "UU"}},
    {"TrainToTheRight", "l________ ....@....", "GameOver_Train", {1.8f, "UU"}, {2.5f, "UU"}},
    {"TrainToTheLeft", "________L ....@....", "GameOver_Train", {1.8f, "UU"}, {2.5f, "UU"}},
};

class EncounterTest : public RunTest, public testing::WithParamInterface<Encounter> {
protected:
    /// Makes the attempt and stays where it ends. Returns the message that the run has ended with, if any.
    std::string Try(Attempt attempt) {
        BeginRun(GetParam().rows);
        const Recorder<GameOverData> endings;
        StepSeconds(attempt.wait);
        Walk(attempt.moves);
        // The wait also gives a hazard time to strike after the last step. A time-out yields the
        // empty message that a careful attempt must have, and the records are read only once the
        // run is over.
        return StepUntil(IsOver, 6) ? endings.records.front().message : "";
    }
};

TEST_P(EncounterTest, EndsTheRunOfACarelessPlayer) {
    EXPECT_EQ(Try(GetParam().careless), GetParam().ending);
}

TEST_P(EncounterTest, LetsACarefulPlayerPass) {
    ASSERT_EQ(Try(GetParam().careful), "");
    EXPECT_GE(Place().y, 2);
}

INSTANTIATE_TEST_SUITE_P(Hazards, EncounterTest, testing::ValuesIn(Encounters),
                         [](const auto& each) { return each.param.name; });

class HazardsTest : public RunTest {
protected:
    template <class T>
    static Ref<T> First() {
        return FindAllInWorld<T>().at(0);
    }

    static std::vector<Ref<Bullet>> Shots() {
        std::vector<Ref<Bullet>> shots = FindAllInWorld<Bullet>();
        // A bullet at rest is no shot, so the waits below end when one is under way and not when
        // one merely exists.
        std::erase_if(shots, [](Ref<Bullet> bullet) { return bullet->Speed() == 0; });
        return shots;
    }

    // Brings the yaw into 0 to 359: -90 becomes 270, and 359.6 rounds to 360 and becomes 0.
    static int YawOf(const SceneObject& object) { return (RoundToInt(EulerAngles(object.Rotation()).y) + 360) % 360; }
    static int Playing(std::string_view soundGroup) { return Service<AudioManager>().PlayingCount(soundGroup); }

    /// Runs until `condition` next becomes true, and returns the seconds that took.
    float SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time().now;
        // The condition must be false once before it counts, or a bullet still flying from the
        // last shot would pass for the next one. The time returned includes that first part, so it
        // runs from the call. A time-out fails the test but does not end it.
        EXPECT_TRUE(StepUntil([&] { return !condition(); }) && StepUntil(condition));
        return static_cast<float>(Time().now - start);
    }
    float SecondsUntilShot() {
        return SecondsUntil([] { return !Shots().empty(); });
    }
    float SecondsUntilNotice() {
        return SecondsUntil(
            [before = Sent("TurretNotificationRequest")] { return Sent("TurretNotificationRequest") > before; });
    }

    /// Sends the content of a cell through the pool and back.
    static void Reuse(const Component& content) {
        const Ref<PatternGrid> cell = content.Owner().FindInParents<PatternGrid>();
        cell->Deinitialize();
        cell->Initialize(1);
    }
};

TEST_F(HazardsTest, ACannonFollowsThePlayerAndFiresAfterItsReloadAndItsNotice) {
    BeginRun("....C.... ......... ......... ......... ......... ......... ....@....");
    const Ref<Turret> cannon = First<Turret>();
    for (int round = 0; round < 2; ++round) {
        // Read before the waits, because it foretells the whole round: a reload of 1.8 to 2.4
        // seconds plus 0.8 of notice. The second round begins at the shot that ended the first.
        const float foretold = cannon->SecondsToFire();
        const float reload = SecondsUntilNotice();
        const float notice = SecondsUntilShot();
        EXPECT_NEAR(reload, 2.1, 0.3 + AFewFrames);
        EXPECT_NEAR(notice, 0.8, AFewFrames);
        EXPECT_NEAR(reload + notice, foretold, AFewFrames);
    }
    Walk("RRR");
    // Shots from before and during the walk have to go first, so that the one looked at was fired
    // at the new place. The cannon is 6 rows up and the player now 3 columns to the side, a slope
    // of 1 to 2, hence the root of 5 as the length.
    ASSERT_TRUE(StepUntil([] { return Shots().empty(); }));
    SecondsUntilShot();
    EXPECT_THAT(Shots().at(0)->Owner().Forward(), IsAt(-1 / std::sqrt(5.f), 0, 2 / std::sqrt(5.f)));
}

TEST_F(HazardsTest, ARotaryTurretFiresOnceInEachDirectionOfItsCycle) {
    const struct {
        const char* data;
        // The first shot is at the second entry of the cycle: FRONT is 0, RIGHT 90, BACK 180 and
        // LEFT 270. With rotateInSingleDirection off, the stand goes back the way it came after
        // the last entry.
        std::vector<int> yaws;
        int quarterTurns;  ///< Between the first two shots.
    } cases[] = {
        {"standCycle: [FRONT, RIGHT, BACK, LEFT]", {90, 180, 270, 0, 90}, 1},
        {"standCycle: [FRONT, RIGHT, BACK, LEFT], rotateInSingleDirection: false", {90, 180, 270, 180, 90, 0, 90}, 1},
        {"standCycle: [FRONT, LEFT], rotateClockwise: false", {270, 0, 270}, 3},
        {"standCycle: [FRONT, FRONT]", {0, 0, 0}, 0},
        {"standCycle: [FRONT]", {0, 0, 0}, 0},
    };
    for (const auto& [data, yaws, quarterTurns] : cases) {
        SCOPED_TRACE(data);
        // Without this a setting of the case before, such as rotateInSingleDirection: false, could
        // still apply.
        changedAssets.reset();
        Override(fmt::format("{{RotaryTurretData: hazards/crossbow, reloadDurationMin: 2, reloadDurationMax: 2, {}}}",
                             data));
        BeginRun("..R...... ....@....");
        std::vector<int> fired;
        while (fired.size() < yaws.size()) {
            const float round = SecondsUntilShot();
            // The first round depends on how the run began, so the second is measured: 2 seconds
            // of reload, 0.3 for each quarter turn and 0.8 of notice. Anticlockwise from LEFT to
            // FRONT takes three quarters, so that round lasts 3.7 seconds; without a turn it lasts
            // 2.8.
            if (fired.size() == 1) {
                EXPECT_NEAR(round, 2 + 0.3 * quarterTurns + 0.8, AFewFrames);
            }
            fired.push_back(YawOf(Shots().at(0)->Owner()));
        }
        EXPECT_EQ(fired, yaws);
    }
}

TEST_F(HazardsTest, ABladeGoesOutAndBackInTurnAndIsHeardOnlyFromNearby) {
    BeginRun("...k..... ......... ......... ......... ......... ......... ......... ..S.@....");
    const Ref<Trap> spikes = First<Spikes>();
    const auto startsToMove = [&] { return spikes->IsStateChanging(); };

    // One cycle is 1.6 seconds at rest, 1 going out, 0.6 out and 1 going back, 4.2 in all. The axe
    // moves at the same time, but it stands 7 rows up and is not heard.
    EXPECT_NEAR(SecondsUntil(startsToMove), 1.6, AFewFrames);
    EXPECT_EQ(Playing("spikes_up"), 1);
    EXPECT_TRUE(First<ChoppingBlock>()->IsStateChanging());
    EXPECT_EQ(Playing("chop"), 0);
    // A trap that is already moving refuses to fire.
    EXPECT_FALSE(spikes->Fire(First<Turret>()->Data(), 1));
    EXPECT_NEAR(SecondsUntil([&] { return spikes->IsAttacking(); }), 1, AFewFrames);
    EXPECT_THAT(spikes->Blade().LocalPosition(), IsAt(0, 0, 0));

    EXPECT_NEAR(SecondsUntil(startsToMove), 0.6, AFewFrames);
    EXPECT_EQ(Playing("spikes_down"), 1);
    EXPECT_NEAR(SecondsUntil([&] { return !spikes->IsAttacking(); }), 1, AFewFrames);
    EXPECT_THAT(spikes->Blade().LocalPosition(), IsAt(0, -2.1, 0));
}

TEST_F(HazardsTest, ASignalWarnsOfItsOwnTrainUntilThatHasPassedOrTheStageOrTheRunEnds) {
    BeginRun("l________ ..S.@....");
    const Ref<Turret> railway = First<Turret>();
    const Ref<Animator> signals = railway->Owner().FindInChildren<TrainNotifier>()->Owner().Find<Animator>();
    const auto warns = [&] { return signals->IsInState("Warn"); };
    Step(5);
    EXPECT_TRUE(warns());
    EXPECT_EQ(Playing("train_bell"), 1);

    SecondsUntil([&] { return !warns(); });
    EXPECT_GT(PlaceOf(Shots().at(0)->Owner()).x, 8.5);
    // The spikes give notice twice meanwhile.
    EXPECT_NEAR(SecondsUntil(warns), 2.5, 2 * AFewFrames);

    const Ref<Pattern> piece = railway->Owner().FindInParents<Pattern>();
    // Starts a warning by hand and then sends the record under test, with a frame after each so
    // that the signals can react. The notice is repeated because a record that counts switches the
    // warning off.
    const auto warnsAfter = [&](auto record) {
        Send(TurretNotificationRequest{piece});
        Step();
        Send(record);
        Step();
        return warns();
    };
    // Neither another piece's notice nor another stage's end concerns these signals; the end of
    // their own stage, 1, and that of the run do.
    EXPECT_TRUE(warnsAfter(TurretUnnotificationRequest{FindAllInWorld<Pattern>().back()}));
    EXPECT_TRUE(warnsAfter(StageClearData{.stageIndex = 2}));
    EXPECT_FALSE(warnsAfter(StageClearData{.stageIndex = 1}));
    EXPECT_FALSE(warnsAfter(GameOverData{}));
}

TEST_F(HazardsTest, ABellUnderWayIsHeardFromWhenThePlayerComesWithinEarshot) {
    // The signals stand nine tiles up the track, a tile beyond earshot.
    BeginRun("l________ ......... ......... ......... ......... ......... ......... ......... ......... ....@....");
    const Ref<Animator> signals = First<Turret>()->Owner().FindInChildren<TrainNotifier>()->Owner().Find<Animator>();
    Step(5);
    ASSERT_TRUE(signals->IsInState("Warn"));
    EXPECT_EQ(Playing("train_bell"), 0);
    // Two steps shorten the distance from 9 tiles to 7 during the same warning, so the bell has to
    // start in the middle of it.
    Walk("UU");
    ASSERT_TRUE(signals->IsInState("Warn"));
    EXPECT_EQ(Playing("train_bell"), 1);
    SecondsUntil([&] { return !signals->IsInState("Warn"); });
    StepSeconds(0.5f);
    EXPECT_EQ(Playing("train_bell"), 0);
}

TEST_F(HazardsTest, AShooterThrowsItsOwnRangeAndSpeedInEveryRestEvenWhenItNeedNotTurn) {
    BeginRun("@......W.");
    SecondsUntilShot();
    SecondsUntilShot();
    EXPECT_EQ(YawOf(Shots().at(0)->Owner()), 90);

    EXPECT_NEAR(SecondsUntilShot(), 2, AFewFrames);
    const Ref<Bullet> thrown = Shots().at(0);
    EXPECT_EQ(YawOf(thrown->Owner()), 90);
    EXPECT_EQ(thrown->Speed(), 8);
    EXPECT_NEAR(thrown->RangeLeft(), 12, 0.2);
    EXPECT_EQ(thrown->Data()->moveSpeed, BulletData().moveSpeed);
}

TEST_F(HazardsTest, AShooterOutOfStepTurnsAfterHalfARestAndThrowsOnlyThen) {
    constexpr float WindUp = 0.55f;
    BeginRun("@......U.");
    const SceneObject& stand = First<ShooterModel>()->Owner();
    // It is at work behind the menu already, so begin anew just after a turn.
    ASSERT_TRUE(StepUntil([&] { return YawOf(stand) == 90; }));
    Step(2);
    Reuse(*First<RotatableShooter>());
    // Half of the 2-second rest, another second, then the wind-up: 2.55 seconds from the moment of
    // reuse.
    EXPECT_NEAR(SecondsUntilShot(), 1 + 1 + WindUp, AFewFrames);
}

TEST_F(HazardsTest, ATurretThatWasPooledInMidTurnComesBackInLineAndWorks) {
    BeginRun("..R...... ....@....");
    const Ref<Turret> turret = First<Turret>();
    // A yaw between 120 and 180 is neither RIGHT nor BACK, so the stand is caught in the middle of
    // a turn.
    ASSERT_TRUE(StepUntil([&] { return YawOf(turret->Stand()) > 120; }));
    ASSERT_LT(YawOf(turret->Stand()), 180);

    Reuse(*turret);

    // The pool must have handed back the same object, otherwise the checks below would say nothing
    // about what reuse resets.
    ASSERT_EQ(First<Turret>(), turret);
    EXPECT_EQ(YawOf(turret->Stand()), 180);
    for (const int yaw : {180, 270}) {
        SecondsUntilShot();
        EXPECT_EQ(YawOf(Shots().at(0)->Owner()), yaw);
    }
}

TEST_F(HazardsTest, ATrapThatWasPooledInMidStrokeComesBackAtRestAndWorks) {
    BeginRun("..S.@....");
    const Ref<Trap> spikes = First<Trap>();
    ASSERT_TRUE(StepUntil([&] { return spikes->Blade().LocalPosition().y > -1; }));

    Reuse(*spikes);

    EXPECT_THAT(spikes->Blade().LocalPosition(), IsAt(0, -2.1, 0));
    // A full rest of 1.6 seconds and a full stroke of 1, counted afresh from the reuse.
    EXPECT_NEAR(SecondsUntil([&] { return spikes->IsAttacking(); }), 2.6, AFewFrames);
}

TEST_F(HazardsTest, AShooterThatWasPooledInMidTurnComesBackWithoutItsBulletAndWorks) {
    BeginRun("@......W.");
    const SceneObject& stand = First<ShooterModel>()->Owner();
    ASSERT_TRUE(StepUntil([&] { return YawOf(stand) > 30; }));
    ASSERT_EQ(Shots().size(), 1);

    Reuse(*First<RotatableShooter>());

    EXPECT_EQ(Shots().size(), 0);
    SecondsUntilShot();
    SecondsUntilShot();
    EXPECT_EQ(YawOf(Shots().at(0)->Owner()), 90);
}

TEST_F(HazardsTest, ATurnByNothingEndsAtOnceEvenInAPause) {
    BeginRun("..R...... ....@....");
    const Ref<Turret> turret = First<Turret>();
    SetTimeScale(0);
    Step();
    const Vec3 forward = turret->Stand().Forward();
    // With the time scale at 0 no time passes, so a turn that waited out its duration would still
    // be running.
    EXPECT_FALSE(turret->StartRoutine(TurnStand(turret->Stand(), 0, 2)).IsRunning());
    EXPECT_THAT(turret->Stand().Forward(), IsAt(forward.x, forward.y, forward.z));
}

TEST_F(HazardsTest, APauseFreezesEveryHazard) {
    BeginRun(
        "e.......C l________ m.......g q.......S ..R...k.. ......... ......... ......... ......... ......... "
        "@......W.");
    const auto everything = [] {
        // A point off every axis shows a turn as well as a move.
        std::map<Handle, glm::ivec3> points;
        const auto note = [&](const Component& part) {
            points[part.GetHandle()] = glm::round(part.Owner().ToWorld(Vec3(1)) * 64.f);
        };
        for (const Ref<Collider>& collider : FindAllInWorld<Collider>()) note(*collider);
        for (const Ref<TurretHead>& head : FindAllInWorld<TurretHead>()) note(*head);
        note(*First<ShooterModel>());
        return points;
    };
    // Some pause or other falls on every kind of moment, the very frame on which a timer runs out included.
    for (int pause = 0; pause < 240; ++pause) {
        // Looked up with [] below, so a part that first appears during the pause is compared with
        // a zero point and fails unless it is there itself.
        auto before = everything();
        const int notices = Sent("TurretNotificationRequest");
        SetTimeScale(0);
        Step(2);
        // A bullet that has flown its whole range may still go.
        for (const auto& [part, point] : everything()) ASSERT_TRUE(before[part] == point) << "in pause " << pause;
        ASSERT_EQ(Sent("TurretNotificationRequest"), notices);
        SetTimeScale(1);
        Step();
    }
}

TEST_F(HazardsTest, ThoseOfALaterStageRestUntilItStartsAndStopWhenItIsCleared) {
    Override(R"(
{template: stages/table, components: {StageTable: {collection: [stages/first, stages/second, stages/third]}}}
---
StageData: stages/first
extends: stages/base
stageIndex: 1
startPattern: {patternList: [test/start]}
endPattern: {patternList: [test/finish]}
connectorPattern: {patternList: [test/lawn]}
loopCount: 0
---
{StageData: stages/second, extends: stages/first, stageIndex: 2, startPattern: {patternList: [test/hazards]}}
---
{StageData: stages/third, extends: stages/first, stageIndex: 3, startPattern: {patternList: [test/lawn]}, loopCount: 99}
---
{pattern: test/start, legend: legends/meadow, rows: "....@...."}
---
{pattern: test/lawn, legend: legends/meadow, rows: "........."}
---
{pattern: test/finish, legend: legends/meadow, rows: "....N....\n....E...."}
---
{pattern: test/hazards, legend: legends/meadow, rows: "RS....m.g"}
)");
    BeginShippedRun();
    EndlessCamera::i()->SetActivated(false);
    const auto walkUntil = [&](const char* record, int count) {
        for (int step = 0; step < 10 && Sent(record) < count; ++step) Walk("U");
        // Inside a lambda this leaves just the lambda, so the test goes on after a failure here.
        // The limit of 10 steps keeps a record that never comes from looping for ever.
        ASSERT_EQ(Sent(record), count);
    };
    const Ref<Trap> spikes = First<Trap>();

    StepSeconds(4);
    EXPECT_EQ(Sent("TurretNotificationRequest"), 0);
    EXPECT_EQ(Enemy::EnemyList().size(), 0);

    walkUntil("StageStartData", 2);
    ASSERT_TRUE(StepUntil([] { return !Enemy::EnemyList().empty() && Sent("TurretNotificationRequest") > 1; }));
    // Moving but not yet attacking means on the way out, so the stage is cleared with the blade
    // up, and it has to be brought back.
    SecondsUntil([&] { return spikes->IsStateChanging() && !spikes->IsAttacking(); });

    walkUntil("StageClearData", 2);
    ASSERT_GT(spikes->Blade().LocalPosition().y, -1);
    const int notices = Sent("TurretNotificationRequest");
    // Nearly three cycles of 4.2 seconds, long enough for a hazard that had not stopped to show
    // it.
    StepSeconds(12);
    EXPECT_EQ(Sent("TurretNotificationRequest"), notices);
    EXPECT_EQ(Enemy::EnemyList().size(), 0);
    EXPECT_THAT(spikes->Blade().LocalPosition(), IsAt(0, -2.1, 0));
}

}  // namespace
}  // namespace Korvane::Runvale
