/*
 * Keeps the daily ad limits and the last login platform in storage. Each limit check first
 * compares today with the stored day, clears both counts if they differ, and then reads its own
 * count. The day is stored as text, and text that does not parse counts as year 1, which leads to
 * a reset.
 */
#include "gameplay/account/Memory.h"

#include <fmt/core.h>

#include <cstdio>

#include "engine/scene/Services.h"
#include "framework/settings/GameSettings.h"
#include "platform/storage/Preferences.h"

namespace Korvane::Runvale {
namespace {

using namespace std::chrono;

constexpr std::string_view LastLoginPlatformKey = "LastLoginPlatform";
constexpr LocalTime EarliestTime = local_days(year(1) / January / 1);

/// One form for every locale, such as "2030-01-31 18:05:00".
std::string ToText(LocalTime time) {
    // Rounds down, not towards zero, so that times before 1970 such as EarliestTime keep their own
    // day.
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> ParseTime(const std::string& text) {
    int y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &m, &d, &hour, &minute, &second);
    const year_month_day date = year(y) / m / d;
    if (!date.ok()) return std::nullopt;
    const LocalTime time = local_days(date) + hours(hour) + minutes(minute) + seconds(second);
    // Missing fields stay 0 and overlarge ones carry over, so the result is written out again and
    // compared: 25:00:00 becomes 01:00:00 of the next day and is refused.
    return ToText(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace

LocalTime Memory::LastAdPlayDateTime() const {
    return ParseTime(ReadString(SaveKey_LastAdPlayDateTime, ToText(EarliestTime))).value_or(EarliestTime);
}

void Memory::SetLastAdPlayDateTime(LocalTime value) {
    WriteString(SaveKey_LastAdPlayDateTime, ToText(value));
}

bool Memory::CheckDailyInstitialAdVisible() {
    ResetAdCountsOnNewDay();
    return TodayInstitialAdPlayCount() < GameSettings::Instance().maxDailyInstitialAdCount;
}

bool Memory::CheckDailyRewardAdVisible() {
    ResetAdCountsOnNewDay();
    return TodayRewardAdPlayCount() < GameSettings::Instance().maxDailyRewardAdCount;
}

void Memory::AdCountReset() {
    // Without the new stamp each later check would see an old day and clear the counts again.
    SetLastAdPlayDateTime(LocalNow());
    SetTodayInstitialAdPlayCount(0);
    SetTodayRewardAdPlayCount(0);
}

void Memory::ResetAdCountsOnNewDay() {
    // Compares calendar days, not hours passed: 23:59 and 00:01 are two minutes apart, yet on
    // different days.
    if (floor<days>(LocalNow()) != floor<days>(LastAdPlayDateTime())) AdCountReset();
}

Platform Memory::LastLoginPlatform() {
    const auto name = Service<Preferences>().Load<std::string>(LastLoginPlatformKey, {});
    return ParseEnum<Platform>(name).value_or(Platform::None);
}

void Memory::SetLastLoginPlatform(Platform value) {
    Service<Preferences>().Save(LastLoginPlatformKey, std::string(EnumName(value)));
}

}  // namespace Korvane::Runvale
