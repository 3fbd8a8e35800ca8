/*
 * Supplies the price of a draw from the game settings to the integer counter beneath it.
 */
#pragma once

#include "framework/settings/GameSettings.h"
#include "ui/counters/UIIntegerCounter.h"

namespace Korvane::Runvale {

class UIPickPriceCounter : public UIIntegerCounter<UIPickPriceCounter> {
    int GetValue() const override { return GameSettings::Instance().gachaponPrice; }
};

}  // namespace Korvane::Runvale
