/*
 * Draws a column of immediate buttons each frame while active, and runs the method paired with a
 * button when that button reports a press.
 */
#include "ui/developer/Debugger.h"

#include "engine/widgets/ImmediateButtons.h"
#include "gameplay/characters/PlayerTable.h"
#include "messages/AccountMessages.h"

namespace Korvane::Runvale {
namespace {

// In pixels from the top left.
const Vec2 FirstCorner{10, 100};
const Vec2 ButtonSize{150, 40};
// Measured from top to top: 50 with a height of 40 leaves a gap of 10, and puts the buttons at y
// 100 and 150.
constexpr float ButtonPitch = 50;

// The button's label spells this number out, so change both together.
constexpr int Gift = 100;

}  // namespace

void Debugger::Describe(Fields<Debugger>& fields) {
    fields.Add("active", &Debugger::active);
}

void Debugger::OnFrame() {
    static constexpr std::pair<const char*, void (Debugger::*)() const> ButtonCollection[] = {
        {"Gold +100", &Debugger::AddGold}, {"All Collect", &Debugger::CollectAll}};

    if (!active) return;
    Vec2 corner = FirstCorner;
    for (const auto& [label, action] : ButtonCollection) {
        if (ImmediateButton(corner, ButtonSize, label)) (this->*action)();
        corner.y += ButtonPitch;
    }
}

void Debugger::AddGold() const {
    Broadcast(AddGoldRequest(Gift));
}

void Debugger::CollectAll() const {
    // Calls Unlock on every row, whether or not it is unlocked already.
    for (const PlayerData* row : *PlayerTable::i()) row->Unlock();
}

}  // namespace Korvane::Runvale
