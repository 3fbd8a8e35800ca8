/*
 * Rewrites the label's text on each frame from the Blackboard's current state, so a change of
 * character shows without any event.
 */
#include "ui/menus/CharacterLabel.h"

#include "engine/widgets/Label.h"
#include "gameplay/characters/PlayerData.h"
#include "gameplay/session/Blackboard.h"
#include "ui/screens/Formats.h"

namespace Korvane::Runvale {

void CharacterLabel::Describe(Fields<CharacterLabel>& fields) {
    fields.Add("textFormat", &CharacterLabel::textFormat).Add("isPickLabel", &CharacterLabel::isPickLabel);
}

void CharacterLabel::OnFirstFrame() {
    textScript = Owner().FindInChildren<Label>();
}

// Without a character the label is emptied. Otherwise the name takes the place of {0}, so under
// the default format Mia gives "Get: Mia".
void CharacterLabel::Refresh() {
    const Blackboard& blackboard = *Blackboard::i();
    const PlayerData* character = isPickLabel ? blackboard.recentPickCharacterData : blackboard.PlayerData();
    textScript->SetText(character ? FillIn(textFormat, PhraseOrText(character->Name())) : "");
}

}  // namespace Korvane::Runvale
