/*
 * Gives typed access to the player's saved progress and ad counts. A getter for the save file
 * names a key and the value to use where nothing is stored; its setter writes the same key, so the
 * two must stay in step. The setters store what they are given, without limits or comparison,
 * which leaves sums and records to the caller. The static members go past the save file to values
 * kept for the device.
 */
#pragma once

#include <vector>

#include "framework/settings/DeviceFlag.h"
#include "framework/stores/AbstractMemory.h"
#include "messages/ServiceMessages.h"

namespace Korvane::Runvale {

/// What the game remembers between starts. Every value comes from the save file selected at that moment.
class Memory : public AbstractMemory<Memory> {
public:
    // A new save starts with index 1, not 0.
    int PlayerIndex() const { return ReadInteger(SaveKey_PlayerIndex, 1); }
    void SetPlayerIndex(int value) { WriteInteger(SaveKey_PlayerIndex, value); }
    int Gold() const { return ReadInteger(SaveKey_Gold, 0); }
    void SetGold(int value) { WriteInteger(SaveKey_Gold, value); }
    int ScoreRecord() const { return ReadInteger(SaveKey_ScoreRecord, 0); }
    // Overwrites without looking at the old record, so a lower score would replace a higher one:
    // the caller must compare first.
    void SetScoreRecord(int value) { WriteInteger(SaveKey_ScoreRecord, value); }
    int DistanceCountRecord() const { return ReadInteger(SaveKey_DistanceCountRecord, 0); }
    void SetDistanceCountRecord(int value) { WriteInteger(SaveKey_DistanceCountRecord, value); }
    int FriendRecord() const { return ReadInteger(SaveKey_FriendRecord, 0); }
    void SetFriendRecord(int value) { WriteInteger(SaveKey_FriendRecord, value); }
    int Level() const { return ReadInteger(SaveKey_Level, 1); }
    void SetLevel(int value) { WriteInteger(SaveKey_Level, value); }
    int Exp() const { return ReadInteger(SaveKey_Exp, 0); }
    void SetExp(int value) { WriteInteger(SaveKey_Exp, value); }
    int PlayCount() const { return ReadInteger(SaveKey_PlayCount, 0); }
    void SetPlayCount(int value) { WriteInteger(SaveKey_PlayCount, value); }
    /// The characters that the next draws hand out for free.
    std::vector<int> RewardCharacterIndexList() const {
        // A copy: changes to it are lost unless written back with the setter.
        return Read(SaveKey_RewardCharacterIndexList, std::vector<int>());
    }
    void SetRewardCharacterIndexList(std::vector<int> value) {
        Write(SaveKey_RewardCharacterIndexList, std::move(value));
    }

    // Ads

    bool UseAd() const { return Read(SaveKey_UseAd, true); }
    void SetUseAd(bool value) { Write(SaveKey_UseAd, value); }
    /// When today's counts began, whatever the name says.
    LocalTime LastAdPlayDateTime() const;
    // Kept as local time in whole seconds. Setting it alone leaves both counts as they are, while
    // AdCountReset changes all three.
    void SetLastAdPlayDateTime(LocalTime value);
    int TodayInstitialAdPlayCount() const { return ReadInteger(SaveKey_TodayInstitialAdPlayCount, 0); }
    // The checks read this count but do not raise it, so a played ad has to be stored here.
    void SetTodayInstitialAdPlayCount(int value) { WriteInteger(SaveKey_TodayInstitialAdPlayCount, value); }
    int TodayRewardAdPlayCount() const { return ReadInteger(SaveKey_TodayRewardAdPlayCount, 0); }
    void SetTodayRewardAdPlayCount(int value) { WriteInteger(SaveKey_TodayRewardAdPlayCount, value); }

    /// Whether another ad of that kind may play today. The first check of a day starts both counts afresh.
    bool CheckDailyInstitialAdVisible();
    // With a maximum of 3, counts 0, 1 and 2 pass and 3 is refused.
    bool CheckDailyRewardAdVisible();
    void AdCountReset();

    // These belong to the device, and stay when the save file is switched.

    static Platform LastLoginPlatform();
    static void SetLastLoginPlatform(Platform value);
    static bool UseSound() { return UseSoundFlag.Get(); }
    static void SetUseSound(bool value) { UseSoundFlag.Set(value); }
    static bool LanguageInitialized() { return LanguageInitializedFlag.Get(); }
    static void SetLanguageInitialized(bool value) { LanguageInitializedFlag.Set(value); }

private:
    // Both checks call this before they read a count, since yesterday's number could otherwise
    // refuse today's first ad.
    void ResetAdCountsOnNewDay();

    // These strings are part of the save format. A changed one, spelling included, finds nothing
    // in existing saves, and its getter falls back to the default.
    static constexpr std::string_view SaveKey_PlayerIndex = "Account_PlayerIndex";
    static constexpr std::string_view SaveKey_Gold = "Account_Gold";
    static constexpr std::string_view SaveKey_ScoreRecord = "Account_ScoreRecord";
    static constexpr std::string_view SaveKey_DistanceCountRecord = "Account_DistanceCountRecord";
    static constexpr std::string_view SaveKey_FriendRecord = "Account_FriendRecord";
    static constexpr std::string_view SaveKey_Level = "Account_Level";
    static constexpr std::string_view SaveKey_Exp = "Account_Exp";
    static constexpr std::string_view SaveKey_PlayCount = "Account_PlayCount";
    static constexpr std::string_view SaveKey_RewardCharacterIndexList = "Account_RewardCharacterIndexList";
    static constexpr std::string_view SaveKey_UseAd = "Account_UseAd";
    static constexpr std::string_view SaveKey_LastAdPlayDateTime = "Account_LastAdPlayDateTime";
    static constexpr std::string_view SaveKey_TodayInstitialAdPlayCount = "Account_TodayInstitialAdPlayCount";
    static constexpr std::string_view SaveKey_TodayRewardAdPlayCount = "Account_TodayRewardAdPlayCount";
};

}  // namespace Korvane::Runvale
