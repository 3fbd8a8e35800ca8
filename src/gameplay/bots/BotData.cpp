/*
 * Adds a bot's AI and its delay between moves to the character fields; the AI is required.
 */
#include "gameplay/bots/BotData.h"

#include "gameplay/bots/AI.h"

namespace Korvane::Runvale {

void BotData::Describe(Fields<BotData>& fields) {
    fields.Inherit<CharacterData>()
        .Require("targetType", &BotData::targetType)
        .Add("movementDelay", &BotData::movementDelay);
}

}  // namespace Korvane::Runvale
