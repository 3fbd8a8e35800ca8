#pragma once

#include "engine/physics/Collider.h"
#include "gameplay/bots/AI.h"
#include "gameplay/bots/MovementScripts.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/Player.h"
#include "gameplay/session/Blackboard.h"
#include "gameplay/track/GroundCollider.h"

namespace Korvane::Runvale {

/// A character that steers itself.
template <class TCharacter, class TCharacterController>
class Bot : public CharacterOf<TCharacter, TCharacterController> {};

/// After every `movementDelay` seconds of standing, asks its AI where to go and takes a step that way.
template <class TCharacterController, class TCharacterData>
class BotController : public CharacterControllerOf<TCharacterController, TCharacterData> {
public:
    /// The active player, unless the bot has been given somebody else to head for.
    Ref<SceneObject> Target() const {
        const Ref<Player> player = Blackboard::i()->activePlayer;
        return autotarget && player ? player->Owner() : target;
    }

    /// Until the next decision, once the bot stands.
    float SecondsToDecision() const { return this->Data().movementDelay - currentMovementDelay; }

protected:
    void SetTarget(Ref<SceneObject> value) {
        target = value;
        autotarget = false;
    }

    /// Chooses the next step, unless sliding ground has.
    void Decide() {
        if (this->onSlidingGround) return;
        GetTargetTile();
        this->direction = GetMovementDirection();
    }

private:
    void OnFirstFrame() override {
        CharacterController::OnFirstFrame();
        if (this->IsEnabled()) currentMovementDelay = this->Data().movementDelay;
    }

    void OnFrame() override {
        if (this->IsActivated() && Time().scale != 0 && Target()) {
            if (!std::exchange(this->skipTurn, false) && this->IsIdle() && this->Ground()) TakeTurn();
        }
        CharacterController::OnFrame();
    }

    void TakeTurn() {
        if (!this->onSlidingGround && SecondsToDecision() > 0) {
            currentMovementDelay += Time().delta;
            return;
        }
        Decide();
        currentMovementDelay = 0;
        if (this->direction.IsNone()) {
            this->CenterOnGround();
        } else if (this->Data().targetType->moveOnUpdate) {
            this->AttemptMove();
        }
    }

    void GetTargetTile() {
        const AI& ai = *this->Data().targetType;
        moveEnable = moveEnable || ai.IsMovable(*Target(), this->Owner());
        targetPosition = ai.TargetPosition(*Target(), this->Owner());
    }

    Direction GetMovementDirection() const {
        if (!moveEnable || targetPosition == this->Owner().Position()) return {};
        return this->Data().targetType->move->GetMovementDirection(targetPosition, this->Ground()->Owner().Position(),
                                                                   this->direction, this->Data(), *this->OwnCollider());
    }

    Ref<SceneObject> target;
    bool autotarget = true;
    float currentMovementDelay = 0;
    Vec3 targetPosition{0};
    bool moveEnable = false;  ///< Once the AI has let the bot move, it stays that way.
};

}  // namespace Korvane::Runvale
