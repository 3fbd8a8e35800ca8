#pragma once

#include "gameplay/characters/CharacterData.h"

namespace Korvane::Runvale {

class AI;

/// A kind of character that steers itself.
class BotData : public CharacterData {
public:
    static void Describe(Fields<BotData>& fields);

    const AI* targetType = nullptr;
    float movementDelay = 0.8f;  ///< Seconds of standing between two moves.
};

}  // namespace Korvane::Runvale
