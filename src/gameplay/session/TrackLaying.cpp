#include <cmath>

#include "framework/settings/GameSettings.h"
#include "gameplay/characters/Player.h"
#include "gameplay/session/Blackboard.h"
#include "gameplay/session/GameManager.h"
#include "gameplay/track/Pattern.h"
#include "messages/AppMessages.h"
#include "messages/TrackMessages.h"

namespace Korvane::Runvale {

void GameManager::OnFrame() {
    if (!IsRunning()) return;
    UpdateDistance();
    CleanUpOldPatterns();
}

bool GameManager::IsRunning() const {
    return Blackboard::i()->gameStarted && !gameOver && Blackboard::i()->activePlayer;
}

bool GameManager::NeedsMoreTrack() const {
    const Ref<Player> player = Blackboard::i()->activePlayer;
    const GameSettings& settings = GameSettings::Instance();
    return player && player->Owner().Position().z - nextPatternPositionZ * settings.tileSize < settings.frustumWidth;
}

void GameManager::PrepareNewPatterns() {
    if (IsRunning() && NeedsMoreTrack()) StartRoutine(SpawnPattern());
}

// The first pattern needs no player: it is the one that asks for the player.
Routine GameManager::SpawnPattern() {
    while (LayNextPattern()) {
        co_await NextFrame();
        if (!NeedsMoreTrack()) break;
    }
}

bool GameManager::LayNextPattern() {
    const auto answers = Ask<GetPatternData>(GetPatternRequest{});
    if (answers.empty()) return false;
    const GetPatternData& next = answers.front().response;
    const Ref<Pattern> pattern = Instantiate(*next.pattern);
    pattern->SetStageIndex(next.stageIndex);
    Broadcast(MoveObjectToMainSceneRequest{pattern->Owner()});

    // A pattern's origin is always the centre of a row: the middle one or, with an even length, the first beyond the
    // middle.
    const float tileSize = GameSettings::Instance().tileSize;
    const auto length = static_cast<float>(pattern->Length());
    const float middle = nextPatternPositionZ - length / 2 - (pattern->Length() % 2 == 0 ? 0.5f : 0);
    pattern->Owner().SetLocalPosition({0, 0, middle * tileSize});
    nextPatternPositionZ -= length;
    onScreenPatterns.push_back({pattern, -(length / 2 + 1) * tileSize});
    return true;
}

void GameManager::UpdateDistance() const {
    // A player who stands on a tile is a whole number of tiles from the start, but for rounding.
    constexpr float Tolerance = 0.01f;
    const float walked = *characterInitialPosition - Blackboard::i()->activePlayer->Owner().Position().z;
    const auto tiles = static_cast<int>(std::floor((walked + Tolerance) / GameSettings::Instance().tileSize));
    const int gain = tiles - Blackboard::i()->SessionDistanceCount();
    if (gain > 0) AddDistance(gain);
}

void GameManager::CleanUpOldPatterns() {
    // A step or a platform can carry the player beyond its piece. Removed with it, the player would be gone from a run
    // that never ends.
    const Ref<Pattern> underPlayer = Blackboard::i()->activePlayer->Owner().FindInParents<Pattern>();
    for (LaidPattern& laid : onScreenPatterns) {
        if (laid.pattern && laid.pattern != underPlayer && IsBehindCamera(laid))
            std::exchange(laid.pattern, {})->Dispose();
    }
    std::erase_if(onScreenPatterns, [](const LaidPattern& laid) { return !laid.pattern; });
}

bool GameManager::IsBehindCamera(const LaidPattern& laid) const {
    const Vec3 beyondFarEnd = laid.pattern->Owner().Position() + Axis::Forward * laid.edge;
    const auto answers = Ask<CheckInCameraBoundResponse>(CheckInCameraBoundRequest{beyondFarEnd, true});
    return !answers.empty() && !answers.front().response.isInCameraBound;
}

}  // namespace Korvane::Runvale
