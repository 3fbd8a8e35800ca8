#pragma once

#include "gameplay/bots/Bot.h"
#include "gameplay/bots/EnemyData.h"
#include "messages/SessionMessages.h"

namespace Korvane::Runvale {

class EnemyController : public BotController<EnemyController, EnemyData> {};

/// A bot whose touch runs its hit routine. It stops, but stays, when its stage is cleared.
class Enemy : public Bot<Enemy, EnemyController> {
public:
    /// Every enabled enemy.
    static const std::vector<Ref<Enemy>>& EnemyList() { return Buffer(); }

private:
    void OnEnableRoutine() override;
    void OnTriggerEnter(Collider& other) override;
    void OnStageClear(const StageClearData& data);
};

}  // namespace Korvane::Runvale
