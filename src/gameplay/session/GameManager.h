#pragma once

#include "framework/objects/MonoSingleton.h"
#include "messages/HitMessages.h"
#include "messages/SessionMessages.h"

namespace Korvane::Runvale {

class OnGameStartRoutine;

/// One play of the game scene: lays the track, spawns the player, keeps the counts, runs the hit routines and moves the
/// run from its start through its stages to its end. It is made anew with every load of the scene.
class GameManager : public MonoSingleton<GameManager> {
public:
    static void Describe(Fields<GameManager>& fields);

    /// For theme actions, which are assets: `handler`, a lambda, stays subscribed for as long as this scene lasts.
    template <class Handler>
    void SubscribeThemeEvent(Handler handler, Bus::Group group = {}, std::int64_t order = 0) {
        themeSubscriptionList.Add(handler, group, order);
    }

    bool IsGameOver() const { return gameOver; }

private:
    struct LaidPattern {
        Ref<Pattern> pattern;
        float edge;  ///< From its position to one tile beyond its far end, along z.
    };

    void DoSubscribeEvents() override;
    void OnStartRoutine() override;
    void OnDestroyRoutine() override;

    // The course of a run
    void OnSceneLoad();
    void OnRequestSpawnPlayer(const SpawnPlayerRequest& request) { SpawnPlayer(request.position); }
    void OnRequestGameStart();
    void OnGameStart(const GameStartData& data);
    void OnRequestGamePause();
    void OnRequestGameResume() { resuming = StartRoutine(GameResumeRoutine()); }
    void OnRequestGameRestart();
    void OnRequestStageStart(const StageStartRequest& request);
    void OnRequestStageClear(const StageClearRequest& request);
    void OnRequestGameOver(const GameOverRequest& request);
    void OnRequestPickupCoin(const PickupCoinRequest& request) { PickedUpCoin(request.position); }
    void OnRequestFollowerConsume(const FollowerConsumeRequest& request);
    void SpawnPlayer(Vec3 position);
    void Revive();
    Routine GameResumeRoutine();

    // Each touch starts the routine that the toucher's data names.
    void OnStageExitHit(const StageExitHitData& hit);
    void OnStageStartHit(const StageStartHitData& hit);
    void OnPlayerHit(const PlayerHitData& hit);
    void OnFollowerHit(const FollowerHitData& hit);
    void OnEnemyHit(const EnemyHitData& hit);
    void OnBulletHit(const BulletHitData& hit);
    void OnItemHit(const ItemHitData& hit);

    // The counts, each kept for the stage and for the whole run
    static void ResetSessionData();
    static void ResetStageData();
    static void AddDistance(int tiles);
    static void AddFriend(int count);
    static void AddScore(int points);
    void AddGold(int amount);
    void AddPlayCount(int count);
    void PickedUpCoin(Vec3 position);
    void CreateFloatingText(Vec3 position, const std::string& text);

    // Interstitial ads
    void GameRestartAdInitialize();
    void GameOverAdInitialize();
    void DecideOnInterstitial(int allowance, int allowanceLeft);

    // The track; see TrackLaying.cpp
    void OnPhysicsStep() override { PrepareNewPatterns(); }
    void OnFrame() override;
    bool IsRunning() const;
    bool NeedsMoreTrack() const;
    void PrepareNewPatterns();
    Routine SpawnPattern();
    bool LayNextPattern();
    void UpdateDistance() const;
    void CleanUpOldPatterns();
    bool IsBehindCamera(const LaidPattern& laid) const;

    Vec3 initialCharacterRotation{0};
    bool enableRevive = false;  ///< A game over respawns the player instead of ending the run.
    const OnGameStartRoutine* gameStartRoutine = nullptr;

    std::vector<LaidPattern> onScreenPatterns;      ///< Oldest first.
    float nextPatternPositionZ = 0;                 ///< In tiles: where the next pattern's near edge will be.
    std::optional<float> characterInitialPosition;  ///< The z of the first spawn, from which distance is counted.
    Task resuming;
    bool gameOver = false;
    Subscriptions themeSubscriptionList{*this};
};

}  // namespace Korvane::Runvale
