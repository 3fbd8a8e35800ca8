#pragma once

#include "messages/ScreenMessages.h"
#include "ui/screens/UISingleton.h"

namespace Korvane::Runvale {

class UIRewardedCharacter
    : public UISingleton<UIRewardedCharacter, RewardedCharacterOpenRequest, RewardedCharacterCloseRequest> {};

}  // namespace Korvane::Runvale
