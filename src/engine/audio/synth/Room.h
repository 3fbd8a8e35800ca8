#pragma once

#include <span>

namespace Korvane {

/// Seconds for which the room is given to ring after the last note.
inline constexpr float RoomTail = 0.5f;

/// Adds `amount` of a small, soft room's reverberation to `signal`, whose last `RoomTail` seconds must be silent.
void AddRoom(std::span<float> signal, float amount);

}  // namespace Korvane
