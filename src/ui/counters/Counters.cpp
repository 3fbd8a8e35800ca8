/*
 * Works out how many rewarded ads remain today, and opens the level counter to assets and
 * bindings.
 */
#include "ui/counters/Counters.h"

#include "framework/settings/GameSettings.h"

namespace Korvane::Runvale {

void UIAdRewardRemainCounter::Describe(Fields<UIAdRewardRemainCounter>& fields) {
    fields.Inherit<UIIntegerCounter>().Add("isMaxValue", &UIAdRewardRemainCounter::isMaxValue);
}

int UIAdRewardRemainCounter::GetValue() const {
    const int allowance = GameSettings::Instance().maxDailyRewardAdCount;
    const int played = isMaxValue ? 0 : Memory::i()->TodayRewardAdPlayCount();
    // With an allowance of 5, 2 played gives 3, and 7 played gives -2, raised to 0. With
    // isMaxValue, played is 0 and the result 5.
    return std::max(0, std::min(allowance - played, allowance));
}

void UILevelCounter::Describe(Fields<UILevelCounter>& fields) {
    fields.Inherit<UIIntegerCounter>().Add("level", &UILevelCounter::level).Bind("SetLevel", &UILevelCounter::SetLevel);
}

}  // namespace Korvane::Runvale
