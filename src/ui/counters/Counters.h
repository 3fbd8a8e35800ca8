#pragma once

#include "gameplay/account/Memory.h"
#include "gameplay/session/Blackboard.h"
#include "ui/counters/UIIntegerCounter.h"

// The numbers of the run and of the account.
namespace Korvane::Runvale {

/// Follows one value of the blackboard, and shows 0 while there is none.
template <class TCounter, int (Blackboard::*Source)()>
class UISessionCounter : public UIIntegerCounter<TCounter> {
    int GetValue() const final { return Blackboard::IsInitialized() ? (*Blackboard::i().*Source)() : 0; }
};

class UIAdRewardCounter : public UISessionCounter<UIAdRewardCounter, &Blackboard::AdRewardValue> {};
class UIDistanceCounter : public UISessionCounter<UIDistanceCounter, &Blackboard::SessionDistanceCount> {};
class UIFriendCounter : public UISessionCounter<UIFriendCounter, &Blackboard::StageFriendCount> {};
class UIScoreCounter : public UISessionCounter<UIScoreCounter, &Blackboard::TempSessionScore> {};
class UIStageIndexCounter : public UISessionCounter<UIStageIndexCounter, &Blackboard::StageIndex> {};
class UITotalScoreCounter : public UISessionCounter<UITotalScoreCounter, &Blackboard::SessionScore> {};

class UIBestScoreCounter : public UIIntegerCounter<UIBestScoreCounter> {
    int GetValue() const override { return Memory::i()->ScoreRecord(); }
};

class UIGoldCounter : public UIIntegerCounter<UIGoldCounter> {
    int GetValue() const override { return Memory::i()->Gold(); }
};

/// The rewarded ads left today.
class UIAdRewardRemainCounter : public UIIntegerCounter<UIAdRewardRemainCounter> {
public:
    static void Describe(Fields<UIAdRewardRemainCounter>& fields);

private:
    int GetValue() const override;

    bool isMaxValue = false;  ///< Show the whole day's allowance instead.
};

/// Follows the level that it is told, so that it keeps pace with the experience bar.
class UILevelCounter : public UIIntegerCounter<UILevelCounter> {
public:
    static void Describe(Fields<UILevelCounter>& fields);

    void SetLevel(int newLevel) { level = newLevel; }

private:
    int GetValue() const override { return level; }

    int level = 0;
};

}  // namespace Korvane::Runvale
