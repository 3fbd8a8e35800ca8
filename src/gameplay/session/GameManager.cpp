/*
 * Drives a run by answering requests: a handler updates the Blackboard and then broadcasts the
 * outcome for other components. Loading the scene resets the session counts and starts the track,
 * a game start zeroes the stage counts, stage clears add score, stage starts move the index on,
 * and a game over is accepted once. Hits go to routines chosen by data. The Blackboard outlasts
 * the scene, so what must not carry over is reset here, whereas the members start fresh with each
 * load.
 */
#include "gameplay/session/GameManager.h"

#include "framework/actions/UIAction.h"
#include "framework/settings/GameSettings.h"
#include "gameplay/account/Memory.h"
#include "gameplay/bots/Enemy.h"
#include "gameplay/bots/Follower.h"
#include "gameplay/camera/EndlessCamera.h"
#include "gameplay/characters/PlayerTable.h"
#include "gameplay/combat/Bullet.h"
#include "gameplay/combat/BulletHitRoutines.h"
#include "gameplay/combat/HitRoutines.h"
#include "gameplay/items/Item.h"
#include "gameplay/items/ItemHitRoutines.h"
#include "gameplay/session/FlowRoutines.h"
#include "gameplay/session/StageClearCinematic.h"
#include "gameplay/track/StageData.h"
#include "gameplay/track/StageProps.h"
#include "messages/AccountMessages.h"
#include "messages/AppMessages.h"
#include "messages/ScreenMessages.h"
#include "messages/ServiceMessages.h"

namespace Korvane::Runvale {
namespace {

constexpr int FirstStage = 1;

Blackboard& Session() {
    return *Blackboard::i();
}

/// A save file may name a character that this version does not have.
const PlayerData& SelectedCharacter() {
    const PlayerData* selected = Session().PlayerData();
    return selected ? *selected : *PlayerTable::i()->At(0);
}

// Goes by the stage that the player is in, not by PatternIndex, which runs ahead of it.
const StageData& CurrentStage() {
    return StageTable::i()->FindStageData(Session().StageIndex());
}

/// What is left of an allowance after one more use. An allowance of 0 is switched off, and never counts down.
int UseUp(int allowance, int left) {
    // With an allowance of 3 and 1 left this gives 0, and further uses leave it at 0.
    return allowance > 0 && left > 0 ? left - 1 : left;
}

}  // namespace

void GameManager::Describe(Fields<GameManager>& fields) {
    fields.Add("initialCharacterRotation", &GameManager::initialCharacterRotation)
        .Add("enableRevive", &GameManager::enableRevive)
        .Require("gameStartRoutine", &GameManager::gameStartRoutine);
}

void GameManager::DoSubscribeEvents() {
    // A handler that takes no parameter needs its message type spelled out; for the others it
    // follows from the signature.
    SubscribeEvent<SceneLoadData>(&GameManager::OnSceneLoad);
    SubscribeEvent(&GameManager::OnRequestSpawnPlayer);
    SubscribeEvent<GameStartRequest>(&GameManager::OnRequestGameStart);
    SubscribeEvent<GamePauseRequest>(&GameManager::OnRequestGamePause);
    SubscribeEvent<GameResumeRequest>(&GameManager::OnRequestGameResume);
    SubscribeEvent<GameRestartRequest>(&GameManager::OnRequestGameRestart);
    SubscribeEvent(&GameManager::OnRequestStageClear);
    SubscribeEvent(&GameManager::OnRequestStageStart);
    SubscribeEvent(&GameManager::OnRequestGameOver);
    SubscribeEvent(&GameManager::OnRequestPickupCoin);
    SubscribeEvent(&GameManager::OnStageExitHit);
    SubscribeEvent(&GameManager::OnStageStartHit);
    SubscribeEvent(&GameManager::OnRequestFollowerConsume);
    SubscribeEvent(&GameManager::OnPlayerHit);
    SubscribeEvent(&GameManager::OnFollowerHit);
    SubscribeEvent(&GameManager::OnEnemyHit);
    SubscribeEvent(&GameManager::OnBulletHit);
    SubscribeEvent(&GameManager::OnItemHit);
    // GameStartData is this class's own broadcast from OnRequestGameStart, so the run counts as
    // started on the announcement, not on the request.
    SubscribeEvent(&GameManager::OnGameStart);
}

void GameManager::OnStartRoutine() {
    for (const UIAction* action : SelectedCharacter().themeActions) action->Execute();
    // A restart request only uses up the count. The ad decision falls here, once the scene has
    // been made anew, and so on every load.
    GameRestartAdInitialize();
}

void GameManager::OnDestroyRoutine() {
    themeSubscriptionList.Clear();
    SetTimeScale(1);  // A pause must not reach into the next scene.
}

void GameManager::OnSceneLoad() {
    // The previous run may have left this true. While it is false, IsRunning fails, and neither
    // distance, clean-up nor the physics step's track laying does anything.
    Session().gameStarted = false;
    ResetSessionData();
    // Sent before SpawnPattern starts asking for patterns, so that the first request for one
    // follows the setting of the first stage.
    Broadcast(InitializeStageDataRequest{FirstStage});
    StartRoutine(SpawnPattern());
}

void GameManager::SpawnPlayer(Vec3 position) {
    const PlayerData& character = SelectedCharacter();
    const Ref<Player> player = Instantiate(*character.prefab, position, Euler(initialCharacterRotation)).As<Player>();
    // Stored before the broadcasts, so that their listeners find the new player here; Revive reads
    // it back as well.
    Session().activePlayer = player;
    player->Controller().Initialize(FirstStage, character);
    // Only the first spawn sets the origin, so a revived player keeps the distance already
    // counted. Players advance towards negative z: from 0 to -12 with a tile size of 2 is 6 tiles.
    if (!characterInitialPosition) characterInitialPosition = position.z;
    Broadcast(PlayerSpawnData{player->Owner()});
    Broadcast(CameraInitializeRequest{player->Owner()});
}

// StageStartData is broadcast directly, without a StageStartRequest, because ResetSessionData has
// already set the index to the first stage.
void GameManager::OnRequestGameStart() {
    ResetStageData();
    Broadcast(GameStartData{});
    Broadcast(StageStartData{Session().StageIndex()});
}

void GameManager::OnGameStart(const GameStartData& data) {
    Session().gameStarted = true;
    StartRoutine(gameStartRoutine->Run(data));
}

void GameManager::OnRequestGamePause() {
    // A resume waits a frame before it restores the time scale. Left running, it would undo a
    // pause that comes within that frame.
    resuming.Cancel();
    SetTimeScale(0);
    Broadcast(GamePauseData{});
}

Routine GameManager::GameResumeRoutine() {
    co_await NextFrame();
    SetTimeScale(1);
    Broadcast(GameResumeData{});
}

void GameManager::OnRequestGameRestart() {
    const int allowance = GameSettings::Instance().freeGameRestartCount;
    Session().SetFreeGameRestartCount(UseUp(allowance, Session().FreeGameRestartCount()));
    Broadcast(GameRestartData{});
}

void GameManager::OnRequestStageStart(const StageStartRequest& request) {
    // Tiles walked between the last exit and this start drop out of the stage counts here, but
    // stay in the session counts.
    ResetStageData();
    Session().SetStageIndex(request.stageIndex);
    Broadcast(StageStartData{request.stageIndex});
}

void GameManager::OnRequestStageClear(const StageClearRequest& request) {
    // The list can hold empty references, which must not count as friends.
    const auto isThere = [](Ref<Follower> follower) { return static_cast<bool>(follower); };
    // Counted before the cinematic routine starts, since that takes the followers away from the
    // player.
    if (const auto brought = static_cast<int>(std::ranges::count_if(Session().followerList, isThere))) {
        AddFriend(brought);
        Broadcast(AddExpRequest{brought * GameSettings::Instance().followerExp});
    }
    const int distance = Session().StageDistanceCount();
    const int friends = Session().StageFriendCount();
    // The friend count includes those just added. A distance of 120 with 3 friends scores 120 + 3
    // * 120 = 480.
    const StageClearData cleared{request.stageIndex, request.prop, distance, friends, distance + friends * distance};
    // Raises the stage and session scores at once, but not TempSessionScore, which is left for the
    // tally to count up.
    AddScore(cleared.stageScore);

    StartRoutine(request.prop->onStageClearCinematicRoutine->Run(cleared));
    Broadcast(cleared);
    if (const Ref<Player> player = Session().activePlayer) player->Controller().SetActivated(true);
}

void GameManager::OnRequestGameOver(const GameOverRequest& request) {
    // Two hits in one frame each ask for the end.
    if (gameOver) return;
    // Leaves gameOver false and skips records, ads and the play count, so the run simply goes on.
    if (enableRevive) return Revive();

    // Set before the broadcasts, so that a further request is turned away above; it also makes
    // IsRunning false, which stops distance and track work.
    gameOver = true;
    SetTimeScale(1);  // The run can end just as it is paused, and then nobody would resume.
    Broadcast(SetDistanceRecordRequest{Session().SessionDistanceCount()});
    Broadcast(SetScoreRecordRequest{Session().SessionScore()});
    Broadcast(SetFriendRecordRequest{Session().SessionFriendCount()});
    // Used up before the ad decision, which reads the new value: with 1 left, this game over
    // brings the count to 0 and the ad is due as far as the count goes.
    Session().SetFreeGameOverCount(UseUp(GameSettings::Instance().freeGameOverCount, Session().FreeGameOverCount()));
    GameOverAdInitialize();

    const GameOverData over{Session().SessionDistanceCount(), Session().SessionScore(), request.wallpaper,
                            request.sound, request.message};
    // Without a routine, GameOverData still goes out and the play is still counted.
    if (request.routine) StartRoutine(request.routine->Run(over));
    Broadcast(over);
    AddPlayCount(1);
}

// The new player appears at the camera's x and z, not where the old one was lost. UpdateDistance
// adds only gains over the session count, so a player put back at tile 40 with 45 counted earns
// nothing before tile 46.
void GameManager::Revive() {
    if (const Ref<Player> player = Session().activePlayer) player->Dispose();
    const Vec3 camera = EndlessCamera::i()->Owner().Position();
    SpawnPlayer({camera.x, GameSettings::Instance().propOffsetY, camera.z});
    Session().activePlayer->Controller().SetActivated(true);
    EndlessCamera::i()->SetActivated(true);
}

void GameManager::OnRequestFollowerConsume(const FollowerConsumeRequest& request) {
    Broadcast(FollowerConsumeData{request.followerData});
}

void GameManager::OnStageExitHit(const StageExitHitData& hit) {
    StartRoutine(CurrentStage().onStageExitHitRoutine->Run(hit));
}

// At this moment StageIndex is still that of the stage being left, so its data choose the routine
// that leads into the next.
void GameManager::OnStageStartHit(const StageStartHitData& hit) {
    StartRoutine(CurrentStage().onStageStartHitRoutine->Run(hit));
}

void GameManager::OnPlayerHit(const PlayerHitData& hit) {
    StartRoutine(hit.player->Controller().Data().onHitRoutine->Run(hit));
}

void GameManager::OnFollowerHit(const FollowerHitData& hit) {
    StartRoutine(hit.follower->Controller().Data().onHitRoutine->Run(hit));
}

void GameManager::OnEnemyHit(const EnemyHitData& hit) {
    StartRoutine(hit.enemy->Controller().Data().onHitRoutine->Run(hit));
}

void GameManager::OnBulletHit(const BulletHitData& hit) {
    StartRoutine(hit.bullet->Data()->onHitRoutine->Run(hit));
}

void GameManager::OnItemHit(const ItemHitData& hit) {
    StartRoutine(hit.item->Data().onHitRoutine->Run(hit));
}

// The free restart and game-over counts are left alone because they span several runs. The stage
// counts wait for ResetStageData at the game start.
void GameManager::ResetSessionData() {
    Session().SetStageIndex(FirstStage);
    Session().SetTempSessionScore(0);
    Session().SetSessionScore(0);
    Session().SetSessionFriendCount(0);
    Session().SetSessionGold(0);
    Session().SetSessionDistanceCount(0);
    Session().rank = 0;
}

void GameManager::ResetStageData() {
    Session().SetStageScore(0);
    Session().SetStageFriendCount(0);
    Session().SetStageGold(0);
    Session().SetStageDistanceCount(0);
}

// Takes a gain, not a total. UpdateDistance works it out as tiles walked less the session count,
// so that count must hold only whole tiles since the first spawn.
void GameManager::AddDistance(int tiles) {
    Session().SetStageDistanceCount(Session().StageDistanceCount() + tiles);
    Session().SetSessionDistanceCount(Session().SessionDistanceCount() + tiles);
}

void GameManager::AddFriend(int count) {
    Session().SetStageFriendCount(Session().StageFriendCount() + count);
    Session().SetSessionFriendCount(Session().SessionFriendCount() + count);
}

void GameManager::AddScore(int points) {
    Session().SetStageScore(Session().StageScore() + points);
    Session().SetSessionScore(Session().SessionScore() + points);
}

void GameManager::AddGold(int amount) {
    Session().SetStageGold(Session().StageGold() + amount);
    Session().SetSessionGold(Session().SessionGold() + amount);
    // The amount is also sent on at each gain, rather than as a sum when the run ends.
    Broadcast(AddGoldRequest(amount));
}

void GameManager::AddPlayCount(int count) {
    Broadcast(AddPlayCountRequest{count});
}

void GameManager::PickedUpCoin(Vec3 position) {
    const int value = GameSettings::Instance().coinValue;
    AddGold(value);
    CreateFloatingText(position, std::to_string(value));
}

void GameManager::CreateFloatingText(Vec3 position, const std::string& text) {
    Broadcast(FloatingTextRequest{position, text});
}

void GameManager::GameRestartAdInitialize() {
    DecideOnInterstitial(GameSettings::Instance().freeGameRestartCount, Session().FreeGameRestartCount());
}

void GameManager::GameOverAdInitialize() {
    DecideOnInterstitial(GameSettings::Instance().freeGameOverCount, Session().FreeGameOverCount());
}

void GameManager::DecideOnInterstitial(int allowance, int allowanceLeft) {
    Memory& memory = *Memory::i();
    // An allowance of 0 rules the ad out even though nothing is left of it. The daily check comes
    // last and is asked only when the other conditions hold.
    if (memory.UseAd() && allowance > 0 && allowanceLeft <= 0 && memory.CheckDailyInstitialAdVisible()) {
        Broadcast(AdPlayRequest{AdPlayType::Interstitial_Play});
    }
    const WeightedFloatTable* factors = GameSettings::Instance().rewardAdValueTable;
    // Drawn anew on every call, whether or not an ad is requested, so the draw at game over
    // replaces the one from the scene's start. A factor of 1.5 on 40 gold makes AdRewardValue 60;
    // without a table the bonus is 0.
    Session().rewardAdValueData = factors ? factors->GetRandomValue() : 0;
}

}  // namespace Korvane::Runvale
