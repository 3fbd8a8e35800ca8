/*
 * Plays runs on tracks drawn as text and checks the rules of a session: gold, endings, bullets,
 * enemies, pauses, stages and the laying of the track. The fixture overrides the data with an
 * enemy and a bullet of its own, and its helpers place them a number of tiles to the right of the
 * player and up the screen. Where a result must not depend on the frame rate, the tests run the
 * world's frames themselves with lengths of their choice.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/World.h"
#include "framework/pool/ObjectPool.h"
#include "gameplay/account/Memory.h"
#include "gameplay/bots/Enemy.h"
#include "gameplay/camera/EndlessCamera.h"
#include "gameplay/combat/Bullet.h"
#include "gameplay/session/FlowRoutines.h"
#include "gameplay/session/GameManager.h"
#include "gameplay/tiles/TileInterfaces.h"
#include "gameplay/track/Pattern.h"
#include "messages/ScreenMessages.h"
#include "play/RunTest.h"

namespace Korvane::Runvale {
namespace {

// The enemy's move is NotMove, so it stays where a test puts it until a case overrides its
// targetType. The bullet's hit is routed only for objects tagged Player.
constexpr const char* Dangers = R"(
template: test/enemy
extends: enemies/base
---
EnemyData: test/enemy
extends: enemies/base
prefab: test/enemy
targetType: {type: AuntAI, move: {type: NotMove}}
---
template: test/bullet
components: {Bullet:, Body:, BoxCollider: {isTrigger: true, center: [0, 1, 0]}}
---
BulletData: test/bullet
availableProjectilePrefabs: [test/bullet]
onHitRoutine: {routings: [{type: OnBulletHitPlayerRoutine, validTags: [Player]}]}
onGameOverCinematicRoutine: endings/cinematic
gameOverContextData: endings/bullet
)";

class SessionTest : public RunTest {
protected:
    SessionTest() { Override(Dangers); }

    static Vec3 FromPlayer(int right, int up) {
        // Both counts are negated because the world's axes run against the screen's.
        return ThePlayer()->Owner().Position() + Direction{-right, -up}.Offset();
    }

    /// Facing down the screen.
    static Ref<Enemy> AddEnemy(int right, int up) {
        const EnemyData& kind = *Assets().Find<EnemyData>("test/enemy");
        const Ref<Enemy> enemy = Instantiate(*kind.prefab, FromPlayer(right, up), NoRotation).As<Enemy>();
        // The enemy gets its kind before it is activated, so its data is in place when it begins
        // to act.
        enemy->Controller().Initialize(1, kind);
        enemy->Controller().SetActivated(true);
        return enemy;
    }

    /// Down the screen.
    static Ref<Bullet> Shoot(int right, int up) {
        // The muzzle's pose decides where the bullet starts and heads; left unturned, it points
        // down the screen.
        const Ref<SceneObject> muzzle = CreateObject("Muzzle");
        muzzle->SetPosition(FromPlayer(right, up));
        return Bullet::Launch(*Assets().Find<BulletData>("test/bullet"), 1, *muzzle);
    }
};

TEST_F(SessionTest, CoinsArePaidIntoTheSaveFileOnceEach) {
    BeginRun("..$$@....");
    Recorder<FloatingTextRequest> texts;
    // The first two steps take the coins at -1 and -2, and the other two cross the same tiles
    // again. Only two payments of 5 may result.
    Walk("LLRL");
    ASSERT_EQ(texts.Count(), 2);
    EXPECT_EQ(texts.records[0].text, "5");
    EXPECT_EQ(Blackboard::i()->SessionGold(), 10);
    // Starts the game again, so the gold read next has to come from the save and not from the
    // finished run.
    Start();
    EXPECT_EQ(Memory::i()->Gold(), 10);
}

TEST_F(SessionTest, EveryEndingCountsAsExactlyOnePlay) {
    // Enemies and bullets come in pairs on one tile, so that two causes strike together and still
    // only one game over may be counted.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"GameOver_Fall", [&] { Do("swipe right"); }},
        {"GameOver_Behind", [] { EndlessCamera::i()->SetActivated(true); }},
        {"GameOver_Enemy", [&] { AddEnemy(0, 1), AddEnemy(0, 1), Do("tap"); }},
        {"GameOver_Bullet", [] { Shoot(0, 1), Shoot(0, 1); }},
    };
    int plays = 0;
    for (const auto& [message, cause] : endings) {
        SCOPED_TRACE(message);
        BeginRun("....@~...");
        Recorder<GameOverData> over;
        const int freeGameOvers = Blackboard::i()->FreeGameOverCount();
        // Each round scores one more than the round before, 1 to 4, so every ending is a new
        // record against the save that carries over.
        Blackboard::i()->SetSessionScore(++plays);
        cause();
        // Also leaves time for a wrong second ending to be recorded before the count is checked.
        StepSeconds(12);
        ASSERT_EQ(over.Count(), 1);
        EXPECT_EQ(over.records[0].message, message);
        EXPECT_EQ(Memory::i()->PlayCount(), plays);
        EXPECT_EQ(Blackboard::i()->FreeGameOverCount(), freeGameOvers - 1);
        EXPECT_TRUE(Blackboard::i()->isNewRecord);
        EXPECT_FALSE(ThePlayer());
    }
}

TEST_F(SessionTest, ABulletFliesItsRangeAndAReusedOneForgetsTheLastFlight) {
    BeginRun("....@....");
    const Ref<Bullet> first = Shoot(2, 6);
    // This flight covers four tiles in one second. From 6, 0.95 seconds lead to 6 - 3.8 = 2.2, and
    // 0.1 seconds later the bullet is spent.
    first->SetFlight(4, 16);
    StepSeconds(0.95f);
    EXPECT_NEAR(PlaceOf(first->Owner()).y, 2.2f, 0.05f);
    StepSeconds(0.1f);
    // The pool hands out the same bullet, which has to be back on its own flight of one tile a
    // second over two tiles: 1.95 seconds lead to 6 - 1.95 = 4.05.
    EXPECT_EQ(Shoot(2, 6), first);
    StepSeconds(1.95f);
    EXPECT_NEAR(PlaceOf(first->Owner()).y, 4.05f, 0.05f);
    StepSeconds(0.1f);
    EXPECT_FALSE(first->IsLive());
}

TEST_F(SessionTest, EachAiAndScriptGoesItsOwnWay) {
    struct Case {
        const char* ai;
        Vec2 start;
        Vec2 after;  ///< Three decisions later.
    };
    // Three decisions are three tiles on a free path, as from (2, 5) to (2, 2). PsychologistAI
    // sets off from one row ahead of the player but not from two, and SenatorAI from one column
    // aside but not from two.
    const Case cases[] = {
        {"{type: AuntAI, move: {type: StraightMove}}", {2, 5}, {2, 5}},
        {"{type: PolicemanAI, move: {type: NotMove}}", {2, 5}, {2, 5}},
        {"{type: PolicemanAI, move: {type: StraightMove}, moveOnUpdate: false}", {2, 5}, {2, 5}},
        {"{type: PolicemanAI, move: {type: StraightMove}}", {2, 5}, {2, 2}},
        {"{type: PolicemanAI, move: {type: StraightMove}}", {0, 5}, {0, 4}},
        {"{type: MomAI, move: {type: DetourMove}}", {0, 4}, {1, 2}},
        {"{type: PsychologistAI, move: {type: StraightMove}}", {2, 2}, {2, 2}},
        {"{type: PsychologistAI, move: {type: StraightMove}}", {2, 1}, {2, -2}},
        {"{type: SenatorAI, move: {type: StraightMove}}", {2, 5}, {2, 5}},
        {"{type: SenatorAI, move: {type: StraightMove}}", {1, 5}, {1, 2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.ai);
        Override(fmt::format("{{EnemyData: test/enemy, ignoreGroundOccupy: false, moveTime: 0.2, targetType: {}}}",
                             test.ai));
        // The T stands at (0, 3), so a straight move from (0, 5) stops at (0, 4). A detour from
        // (0, 4) finds the gap at (-1, 4) on one side and goes round by the other: (1, 4), (1, 3),
        // (1, 2).
        BeginRun(R"(
            ...~.....
            ....T....
            .........
            .........
            ....@....
            .........
            .........)");
        const Ref<Enemy> enemy = AddEnemy(RoundToInt(test.start.x), RoundToInt(test.start.y));
        StepSeconds(2.5f);
        EXPECT_THAT(PlaceOf(enemy->Owner()), IsOnTile(test.after.x, test.after.y));
    }
}

TEST_F(SessionTest, APauseHoldsEverythingAndAResumeTakesAFrame) {
    BeginRun("....@....");
    const Ref<Bullet> bullet = Shoot(2, 2);
    Send(GamePauseRequest{});
    // A tap made during the pause must be dropped and not kept, since the player is still on its
    // first tile a second after the resume.
    Do("tap");
    StepSeconds(1);
    EXPECT_THAT(PlaceOf(bullet->Owner()), IsOnTile(2, 2));
    Send(GameResumeRequest{});
    // Read before any frame has run, so time still stands although the resume has been sent.
    EXPECT_EQ(Time().scale, 0);
    StepSeconds(1);
    EXPECT_THAT(Place(), IsOnTile(0, 0));
    // The bullet does one tile a second from 2, so it should be close to 1; the extra 0.1 allows
    // for the frame that the resume takes.
    EXPECT_LT(PlaceOf(bullet->Owner()).y, 1.1f);
}

TEST_F(SessionTest, NothingIsMissedAtAnyFrameRateOrAcrossAStall) {
    Override("{PlayerData: characters/pip, movementStyle: CONTINUOS_WALK, moveTime: 0.16}");
    // Steady rates of 30, 60 and 144 frames a second, then frames of half a second that each span
    // three moves of 0.16, then a mix with a stall of two seconds, longer than the whole walk of 8
    // * 0.16 = 1.28.
    const std::vector<float> rhythms[] = {{1 / 30.f}, {1 / 60.f}, {1 / 144.f}, {0.5f}, {0.07f, 2, 0.001f}};
    for (const std::vector<float>& rhythm : rhythms) {
        SCOPED_TRACE(rhythm.front());
        BeginRun(R"(
            ~~~~T~~~~
            ~~~~.~~~~
            ~~~~N~~~~
            ~~~~$~~~~
            ~~~~E~~~~
            ~~~~$~~~~
            ~~~~^~~~~
            ~~~~$~~~~
            ~~~~f~~~~
            ~~~~@~~~~)");
        const auto run = [&](double seconds) {
            for (const double end = Time().now + seconds; Time().now < end;) {
                // The length is picked by the running frame number, so a rhythm of three repeats
                // in turn and a single one stays steady.
                World::Current().RunFrame(rhythm[Time().frame % rhythm.size()]);
            }
        };
        Do("tap");
        run(4);
        // The T at 9 stops the walk at 8. On the way lie three coins of 5, one friend and the end
        // of the first stage, and each must count once however many tiles a single frame covers.
        EXPECT_THAT(Place(), IsOnTile(0, 8));
        EXPECT_EQ(Blackboard::i()->SessionGold(), 15);
        EXPECT_EQ(Blackboard::i()->SessionFriendCount(), 1);
        EXPECT_EQ(Blackboard::i()->StageIndex(), 2);
        // Every tile walked over has to be released again, which leaves only the one under the
        // player occupied.
        EXPECT_EQ(std::ranges::count_if(FindAllInWorld<GroundCollider>(), &GroundCollider::Occupied), 1);
        // The player stands still now, so the bullet has to find it even when one frame carries it
        // past.
        Shoot(0, 3)->SetFlight(6, 20);
        run(1);
        EXPECT_TRUE(IsOver());
    }
}

TEST_F(SessionTest, NobodyRunsHeadOnThroughABulletInLongFrames) {
    Override("{PlayerData: characters/pip, movementStyle: CONTINUOS_WALK, moveTime: 0.18}");
    // Together they cover more ground in one long frame than they are deep, so the distance decides where they meet.
    for (const float further : {0.f, 0.8f, 1.6f, 2.4f, 3.2f}) {
        SCOPED_TRACE(further);
        BeginRun("....@....");
        Do("tap");
        const Ref<Bullet> bullet = Shoot(0, 3);
        bullet->SetFlight(6, 16);
        // Axis::Forward points down the screen, so subtracting it moves the bullet further away
        // from the player.
        bullet->Owner().SetPosition(bullet->Owner().Position() - Axis::Forward * further);
        for (int frame = 0; frame < 10; ++frame) World::Current().RunFrame(0.1f);
        EXPECT_TRUE(IsOver());
    }
}

TEST_F(SessionTest, ABulletKeepsItsSpeedAtAnyFrameRate) {
    BeginRun("....@....");
    for (const int rate : {10, 30, 60, 144}) {
        const Ref<Bullet> bullet = Shoot(2, 6);
        // Each rate runs exactly one second, such as 10 frames of 0.1 or 144 of 1/144, so the
        // bullet should come from 6 to 5 every time.
        for (int frame = 0; frame < rate; ++frame) World::Current().RunFrame(1.f / static_cast<float>(rate));
        EXPECT_THAT(PlaceOf(bullet->Owner()), IsOnTile(2, 5)) << rate;
    }
}

TEST_F(SessionTest, APlayerIsNeverRemovedWithItsPieceButEndsTheRunByLeavingTheView) {
    BeginRun("....@....");
    // As a platform or a slow step can carry it beyond the piece that it belongs to.
    ThePlayer()->Owner().SetPosition(FromPlayer(0, 6));
    // The player does not move from here on, so the camera's advance alone has to end the run.
    EndlessCamera::i()->SetActivated(true);
    EXPECT_TRUE(StepUntil(IsOver, 20));
}

TEST_F(SessionTest, AGameOverRoutineExecutesItsAction) {
    Override("{OnGameOverRoutine: test/over, scoreBoardOpenAction: {type: RequestGamePause}}");
    BeginRun("....@....");
    // Started directly and not by a game over, so the pause request counted next can only come
    // from the routine's action.
    GameManager::i()->StartRoutine(Assets().Find<OnGameOverRoutine>("test/over")->Run({}));
    EXPECT_EQ(Sent("GamePauseRequest"), 1);
}

TEST_F(SessionTest, PiecesOfAnyLengthMeetWithoutASeamAndLeaveNothingBehindInThePool) {
    Override("{PlayerData: characters/pip, movementStyle: CONTINUOS_JUMP}");
    BeginRun(R"(
        .........
        .b.....D.
        .7..@....)");
    // Both references turn false when their objects are destroyed. The check after the run thus
    // shows that the first piece and the button on it are gone and do not linger in the pool.
    const Ref<Pattern> first = FindAllInWorld<Pattern>().front();
    const Ref<SceneObject> button = first->Owner().FindInChildren<ISwitchable>().As<Component>()->Owner();
    EndlessCamera::i()->SetActivated(true);
    Do("tap");
    StepSeconds(20);
    EXPECT_GT(Blackboard::i()->SessionDistanceCount(), 100);
    EXPECT_FALSE(first || button || IsOver());

    const std::vector<Ref<Pattern>> laid = FindAllInWorld<Pattern>();
    // The list is read as running from the rearmost piece to the farthest. Pieces reach about 50
    // tiles ahead of the player, with 3 to spare for where one happens to begin, and none is kept
    // 20 or more behind.
    EXPECT_NEAR(PlaceOf(laid.back()->Owner()).y - Place().y, 50, 3);
    EXPECT_GT(PlaceOf(laid.front()->Owner()).y - Place().y, -20);
}

TEST_F(SessionTest, WithReviveSwitchedOnAGameOverRespawnsThePlayerInstead) {
    Override(
        "{template: session, components: {GameManager: {enableRevive: true, gameStartRoutine: {}}, PatternLoader:}}");
    BeginRun("....@....");
    const Ref<Player> first = ThePlayer();
    Send(GameOverRequest{});
    // No frame has run since the request, so the old player is only marked for removal and can
    // still be read, while the new one is already in place.
    EXPECT_TRUE(first->Owner().IsDoomed());
    EXPECT_NE(ThePlayer(), first);
    EXPECT_TRUE(ThePlayer()->Controller().IsActivated());
    // A revived run has not ended, so it must not be counted as a play.
    EXPECT_EQ(Memory::i()->PlayCount(), 0);
}

}  // namespace

}  // namespace Korvane::Runvale
