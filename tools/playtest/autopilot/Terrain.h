#pragma once

#include <map>

#include "framework/settings/GameSettings.h"
#include "gameplay/characters/CharacterController.h"

namespace Korvane::Runvale {

class ButtonTile;
class MovingPlatform;
class Pattern;

inline float TileSize() {
    return GameSettings::Instance().tileSize;
}

/// What the track around the player is like, felt out as it is asked for. Good for one moment's planning.
class Terrain {
public:
    struct Tile {
        enum class Kind { Gap, Ground, Slide, Bumper, Obstacle, Door };

        Kind kind = Kind::Gap;
        Vec3 center;      ///< Where a character stands on it.
        Direction slide;  ///< For a slide.
    };

    Terrain(const CharacterData& walker, Vec3 around);

    const Tile& At(Vec3 point);
    /// The platform that will be safely under `point` after that many seconds.
    Ref<MovingPlatform> PlatformUnder(Vec3 point, float seconds) const;

    /// Standing points of what is worth a detour, the nearest row first.
    std::vector<Vec3> followers;
    std::vector<Vec3> coins;
    std::vector<Ref<ButtonTile>> buttons;  ///< Those still to be pressed.

    /// The pieces near enough to matter.
    std::vector<Ref<Pattern>> pieces;

private:
    Tile Feel(Vec3 center) const;
    void Survey(const SceneObject& piece, Vec3 around);

    const CharacterData& data;
    std::map<std::pair<int, int>, Tile> tiles;
    std::vector<Ref<MovingPlatform>> platforms;
};

}  // namespace Korvane::Runvale
