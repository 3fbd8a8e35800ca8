#pragma once

// What records point at. A record never keeps its target alive.
namespace Korvane {

class Collider;
class Light;
class PlatformAchievementRewardData;
class SceneObject;
class SoundAsset;
class Sprite;
class UITimedParticle;

namespace Runvale {

class Bullet;
class CharacterController;
class CinematicPivot;
class DialogPivot;
class EndlessCamera;
class Enemy;
class Follower;
class FollowerData;
class Item;
class OnGameOverCinematicRoutine;
class OnItemHitRoutine;
class Pattern;
class PatternContent;
class PatternProp;
class PatternTile;
class Player;
class PlayerData;
class StageExit;
class StageStart;

}  // namespace Runvale
}  // namespace Korvane
