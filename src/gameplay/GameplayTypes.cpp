#include "gameplay/GameplayTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "gameplay/account/Account.h"
#include "gameplay/account/LevelTable.h"
#include "gameplay/account/Memory.h"
#include "gameplay/bots/Enemy.h"
#include "gameplay/bots/EnemySpawnPoint.h"
#include "gameplay/bots/Follower.h"
#include "gameplay/bots/FollowerIdleAnimation.h"
#include "gameplay/bots/HoldPlayer.h"
#include "gameplay/bots/Slime.h"
#include "gameplay/camera/EndlessCamera.h"
#include "gameplay/camera/PlanarShadow.h"
#include "gameplay/camera/SimpleRotator.h"
#include "gameplay/camera/SmoothFollowCamera2D.h"
#include "gameplay/characters/AnimatorController.h"
#include "gameplay/characters/AnimatorPlayData.h"
#include "gameplay/characters/CharacterModel.h"
#include "gameplay/characters/Player.h"
#include "gameplay/characters/PlayerTable.h"
#include "gameplay/combat/Bullet.h"
#include "gameplay/combat/BulletHitRoutines.h"
#include "gameplay/combat/HitRoutines.h"
#include "gameplay/hazards/RotaryTurret.h"
#include "gameplay/hazards/RotatableShooter.h"
#include "gameplay/hazards/Trap.h"
#include "gameplay/hazards/TurretNotifier.h"
#include "gameplay/hazards/WeaponRotator.h"
#include "gameplay/items/CinematicPivot.h"
#include "gameplay/items/Item.h"
#include "gameplay/items/ItemHitRoutines.h"
#include "gameplay/relays/SceneRelays.h"
#include "gameplay/session/Blackboard.h"
#include "gameplay/session/FlowRoutines.h"
#include "gameplay/session/GameManager.h"
#include "gameplay/session/GameOverContextData.h"
#include "gameplay/session/StageClearCinematic.h"
#include "gameplay/themes/RequestAttachGridParticle.h"
#include "gameplay/themes/SoundRandomPlayData.h"
#include "gameplay/themes/ThemeActions.h"
#include "gameplay/themes/ThemeLightObject.h"
#include "gameplay/tiles/ButtonTile.h"
#include "gameplay/tiles/DestroyAllColliders.h"
#include "gameplay/tiles/Door.h"
#include "gameplay/tiles/FireTile.h"
#include "gameplay/tiles/Markers.h"
#include "gameplay/tiles/MovingPlatform.h"
#include "gameplay/tiles/Obstacles.h"
#include "gameplay/tiles/SlidingGround.h"
#include "gameplay/track/GroundCollider.h"
#include "gameplay/track/PatternGrid.h"
#include "gameplay/track/PatternLoader.h"
#include "gameplay/track/PatternPicture.h"
#include "gameplay/track/StageProps.h"

namespace Korvane {
namespace {

using namespace Runvale;

void RegisterSession(TypeRegistry& types) {
    types.Add<Memory, Blackboard, ACCOUNT, LevelData, LevelTable, GameManager, GameOverContextData>();
    types.Add<OnGameStartRoutine, OnGameOverCinematicRoutine, OnStageExitHitRoutine, OnStageStartHitRoutine,
              OnStageClearCinematicRoutine>();
    types.Add<OnEnemyFallOutRoutine, OnFollowerFallOutRoutine, OnPlayerFallOutRoutine, OnCharacterRingOutRoutine,
              OnEnemyRingOutRoutine, OnFollowerRingOutRoutine, OnPlayerRingOutRoutine>();
    types.Add<OnGameOverRoutine, OnPlayerActivateRoutine, OnPlayerDeactivateRoutine>();
    types.Add<EndlessCamera, SmoothFollowCamera2D, SimpleRotator, PlanarShadow>();
}

void RegisterTrack(TypeRegistry& types) {
    types.AddDocumentKind("legend").AddDocumentKind("pattern", ExpandPatternPicture);
    types.Add<Pattern, PatternGrid, PatternGroup, PatternLoader, StageData, StageTable>();
    types.Add<GroundCollider, StaticGround, StartSymbol, StageStart, StageExit>();
    types.Add<ButtonTile, Door, FireTile, MovingPlatform, SlidingGround, SlidingGroundStraight, SlidingGroundCorner>();
    types.Add<Barrier, Pot, Smashable, BotEntrance, DialogPivot, MuzzlePivot, DestroyAllColliders>();
    types.Add<Item, Coin, ItemData, ItemDataContainer, ItemTable, CinematicPivot>();
}

void RegisterCharacters(TypeRegistry& types) {
    types.Add<CharacterModel, AnimatorController, AnimatorPlayData, AnimatorPlayDataset, AnimatorRandomPlayData>();
    types.Add<Player, PlayerController, PlayerData, PlayerTable>();
    types.Add<Enemy, EnemyController, EnemyData, EnemyTable, Follower, FollowerController, FollowerData,
              FollowerTable>();
    types.Add<AuntAI, SenatorShooterAI, MomAI, FollowerAI, PolicemanAI, PsychologistAI, SenatorAI>();
    types.Add<NotMove, StraightMove, DetourMove>();
    types.Add<EnemySpawnPoint, HoldPlayer, Slime, FollowerIdleAnimation>();
}

void RegisterCombat(TypeRegistry& types) {
    types.Add<Bullet, BulletData>();
    types.Add<OnBulletHitRoutine, OnBulletHitBarrierRoutine, OnBulletHitBulletRoutine, OnBulletHitDestructibleRoutine,
              OnBulletHitOtherRoutine, OnBulletHitEnemyRoutine, OnBulletHitFollowerRoutine, OnBulletHitPlayerRoutine>();
    types.Add<OnEnemyHitRoutine, OnEnemyHitFollowerRoutine, OnEnemyHitPlayerRoutine>();
    types.Add<OnFollowerHitRoutine, OnFollowerHitFollowerRoutine, OnFollowerHitPlayerRoutine>();
    types.Add<OnPlayerHitRoutine, OnPlayerHitEnemyRoutine, OnPlayerHitFollowerRoutine, OnPlayerHitPlayerRoutine>();
    types.Add<OnItemHitRoutine, OnCoinLootedByPlayerRoutine, OnFollowerRescuedByPlayerRoutine>();
}

void RegisterHazards(TypeRegistry& types) {
    types.Add<LinearTurret, LinearTurretData, RotaryTurret, WeaponStand, RotaryTurretData, TurretHead, TurretStand>();
    types
        .Add<ChoppingBlock, Spikes, TrainNotifier, TrainNotifyStopper, RotatableShooter, ShooterModel, WeaponRotator>();
}

void RegisterThemes(TypeRegistry& types) {
    types.Add<RequestAttachPlayAnimation, RequestAttachPlayFire, RequestAttachPlaySound,
              RequestReplacePlayerAnimation>();
    types.Add<RequestAttachGridParticle, RequestAttachWeatherParticle, RequestChangeMainLight,
              RequestChangeTileMaterial>();
    types.Add<SoundRandomPlayData, ThemeLightObject>();
}

}  // namespace

void RegisterGameplayTypes(TypeRegistry& types) {
    RegisterSession(types);
    RegisterTrack(types);
    RegisterCharacters(types);
    RegisterCombat(types);
    RegisterHazards(types);
    RegisterThemes(types);
    types.Add<OrvoManager, AudioClipRepo, EndLevel>();
}

}  // namespace Korvane
