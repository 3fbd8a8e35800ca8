/*
 * Links the player to an account at the reward-points partner and asks for points on it. The
 * public operations check `VLActivated` first, and the longer ones run as routines built on
 * `LinkAccount`, which sends an encrypted request through `Exchange` and keeps the account number
 * and auth key from the answer. `UpdatePoints` has to link first, since its own request is
 * encrypted with that key, and a granted request brings the next key. Outcomes leave as broadcast
 * requests for a toast, a popup or the waiting indicator.
 */
#include "services/rewardpoints/VelmoraManager.h"

#include <fmt/chrono.h>

#include "engine/core/Log.h"
#include "engine/scene/Services.h"
#include "framework/settings/GameSettings.h"
#include "messages/ScreenMessages.h"
#include "platform/device/IDevice.h"
#include "platform/gameservices/IGameServices.h"
#include "platform/http/IHttpClient.h"
#include "platform/http/QueryValue.h"
#include "platform/storage/Preferences.h"
#include "services/gameservices/PlatformManager.h"
#include "services/rewardpoints/AES.h"
#include "services/rewardpoints/VelmoraSettings.h"

namespace Korvane {

using Wire::PacketRes;

namespace {

constexpr int GameAccountType = 2;
constexpr int GameMarketType = 1;

constexpr char RegistrationPath[] = "/QTWGame";
constexpr char DailyLoginPath[] = "/DailyLogin";
constexpr char AccountLinkPath[] = "/GameGetDAccountQtcry";
constexpr char PointsUpdatePath[] = "/GameVLUPDQtcry";

constexpr float TimeoutSeconds = 3;
constexpr float VisitSeconds = 2;
constexpr int LargestAnnouncedGrant = 3;

constexpr std::string_view TAG_VL_LASTDATE = "VL_LastDate";

// The partner's own wording, whatever the game's language.
constexpr std::string_view GrantedText = "{} 포인트 를 획득하셨습니다.";
constexpr char GameLimitText[] = "해당 게임의 하루 획득 가능한 VL가 최대입니다. 획득 할 수 없습니다.";
constexpr char UserLimitText[] = "유저의 하루 획득 가능한 VL가 최대입니다. 획득 할 수 없습니다.";
constexpr char LinkedText[] = "연동 성공";
constexpr char NotLinkedText[] = "연동 실패";

bool TestMode() {
    return GameSettings::Instance().loginTest();
}

std::string Today() {
    // `gmtime` adds no time-zone shift to the count that `LocalNow` gives. The text is year, month
    // and day joined by hyphens.
    return fmt::format("{:%F}", fmt::gmtime(LocalNow().time_since_epoch().count()));
}

// Tests for a different day, not a later one, so a clock that is set back also counts as a change.
bool DateChanged() {
    return Service<Preferences>().Load<std::string>(TAG_VL_LASTDATE) != Today();
}

}  // namespace

void VelmoraManager::Describe(Fields<VelmoraManager>& fields) {
    fields.Require("settings", &VelmoraManager::settings)
        .Add("authKeyEffectiveMinute", &VelmoraManager::authKeyEffectiveMinute)
        .Bind("SetVLActive", &VelmoraManager::SetVLActive)
        .Bind("SetAccountSN", &VelmoraManager::SetAccountSN)
        .Bind("VLCheckDate", &VelmoraManager::VLCheckDate)
        .Bind("VLLogin", &VelmoraManager::VLLogin)
        .Bind("GetVLPoint", &VelmoraManager::GetVLPoint)
        .Bind("OpenVLRegistrationPage", &VelmoraManager::OpenVLRegistrationPage)
        .Bind("OpenVLApp", &VelmoraManager::OpenVLApp);
}

bool VelmoraManager::VLActivated() const {
    return GameSettings::Instance().enableVelmora() && VLActivate;
}

void VelmoraManager::VLCheckDate() {
    if (!VLActivated() || !RequireUser() || !DateChanged()) return;
    // The day is marked before the request goes out and the answer is not looked at, so a second
    // call on the same day sends nothing, whatever became of the first.
    Service<Preferences>().Save(TAG_VL_LASTDATE, Today());
    Service<IHttpClient>().PostJson(settings->dailyLoginEndpoint + DailyLoginPath, Wire::DailyLogin{Account()}.ToJson(),
                                    TimeoutSeconds);
}

void VelmoraManager::VLLogin() {
    if (VLActivated()) StartRoutine(LinkAccount());
}

void VelmoraManager::GetVLPoint(int value) {
    if (VLActivated()) StartRoutine(UpdatePoints(value));
}

void VelmoraManager::OpenVLRegistrationPage() {
    // The page address carries the account id, so the player must be signed in before it is built.
    // `OpenVLApp` sends no id and leaves this check to `LinkAccount`.
    if (!VLActivated() || !RequireUser()) return;
    const std::string address = RegistrationAddress();
    Log::Message("url = {}", address);
    Service<IDevice>().OpenPage(address);
    StartRoutine(LinkAfterVisit(/*tellResult=*/true));
}

void VelmoraManager::OpenVLApp() {
    if (!VLActivated()) return;
    // Test mode stops here: no app or page opens, and no link attempt follows.
    if (TestMode()) return Log::Warning("Test VL App Open");
    IDevice& device = Service<IDevice>();
    if (!device.LaunchApp(settings->GetVelmoraAppPackageName())) device.OpenPage(settings->GetVelmoraAppPageURL());
    StartRoutine(LinkAfterVisit(/*tellResult=*/false));
}

bool VelmoraManager::RequireUser() {
    // Test mode counts as signed in, and `Account` then sends the test id. Otherwise only the
    // account number is reset; the auth key stays, but `UpdatePoints` sends nothing while
    // unlinked.
    const bool userAuthenticated = TestMode() || PlatformManager::LoginCheck();
    if (!userAuthenticated) dAccountSN = NotLinked;
    return userAuthenticated;
}

Wire::GameAccount VelmoraManager::Account() const {
    return {settings->cSN, settings->gSN, GameAccountType,
            TestMode() ? PlatformManager::TestAccountId : Service<IGameServices>().User().id};
}

void VelmoraManager::SetAuthKey(std::string key) {
    authKey = std::move(key);
    // With the default of 90 minutes, a key received at 10:00 counts as expired from 11:30 on.
    authKeyExpirationTime = LocalNow() + std::chrono::minutes(authKeyEffectiveMinute);
}

std::string VelmoraManager::RegistrationAddress() const {
    const Wire::GameAccount account = Account();
    // The account id is the one text among the parameters, so it alone goes through `QueryValue`;
    // the others are integers.
    return fmt::format("{}{}?CSN={}&GSN={}&GameAccountType={}&GameAccountTypeID={}&GameMarketType={}",
                       settings->frontPageEndpoint, RegistrationPath, account.cSN, account.gSN, account.gameAccountType,
                       QueryValue(account.gameAccountTypeID), GameMarketType);
}

// The key is a copy on purpose: another operation may replace `authKey` before the answer comes.
template <class Record>
Routine VelmoraManager::Exchange(std::string path, std::int64_t id, std::string json, std::string key,
                                 Reply<Record>* reply) {
    // `reply` belongs to the awaiting routine, which outlives this one. It ends in one of four
    // states: broken, untouched for want of an answer, a bare `result` for a refusal, or a
    // `result` with its `record`.
    const std::optional<std::string> data = AES::AESEncrypt256(json, key);
    if (!data) {
        Log::Warning("Reward points: the key for {} is not 32 bytes long", path);
        reply->broken = true;
        co_return;
    }

    const std::shared_ptr<const HttpExchange> exchange = Service<IHttpClient>().PostJson(
        settings->accountEndpoint + path, Wire::PacketReq{id, *data}.ToJson(), TimeoutSeconds);
    while (!exchange->done) co_await NextFrame();
    if (!exchange->answer) co_return;

    const std::optional<PacketRes> packet = PacketRes::FromJson(*exchange->answer);
    const bool success = packet && packet->result == PacketRes::Success;
    // Only a success is decrypted. A failed decryption is turned into text that holds no JSON
    // object, so it ends as `broken`, just like an unreadable record.
    if (success) reply->record = Record::FromJson(AES::AESDecrypt256(packet->data, key).value_or(""));

    reply->broken = !packet || (success && !reply->record);
    if (reply->broken) {
        Log::Warning("Reward points: the answer from {} cannot be read", path);
    } else {
        reply->result = packet->result;
    }
}

Routine VelmoraManager::LinkAccount(bool* broken) {
    if (!RequireUser()) co_return;
    VLCheckDate();

    const Wire::GameGetDAccountReq request{Account()};
    Reply<Wire::GameGetDAccountRes> reply;
    // The link request uses the fixed key from the settings and the game's number as its id, so it
    // needs nothing from an earlier answer.
    co_await Exchange(AccountLinkPath, settings->gSN, request.ToJson(), settings->aesKey, &reply);

    if (broken) *broken = reply.broken;
    // A record links the player, and a result without one is a refusal and unlinks. A broken or
    // absent answer matches neither branch and keeps the present link and key.
    if (reply.record) {
        SetAuthKey(reply.record->auk);
        dAccountSN = reply.record->dAccountSN;
    } else if (reply.result) {
        dAccountSN = NotLinked;
    }
}

Routine VelmoraManager::UpdatePoints(int value) {
    bool broken = false;
    co_await LinkAccount(&broken);
    // Links once more when the player is linked but the key is of no use, for example when the
    // first attempt got no answer and the older key has run out, or when the record came without a
    // key.
    if (!broken && VLLoggedIn() && (AuthKeyExpired() || authKey.empty())) co_await LinkAccount(&broken);
    // Frames may have passed during the waits above, so the sign-in is checked again before the
    // account is read.
    if (broken || !VLLoggedIn() || !RequireUser()) co_return;
    VLCheckDate();

    const Wire::GameVLUPDReq request{Account(), value};
    Reply<Wire::GameVLUPDRes> reply;
    co_await Exchange(PointsUpdatePath, dAccountSN, request.ToJson(), authKey, &reply);
    OnPointsReply(reply);
}

void VelmoraManager::OnPointsReply(const Reply<Wire::GameVLUPDRes>& reply) {
    if (reply.record) {
        SetAuthKey(reply.record->auk);
        const int granted = reply.record->vl;
        // Grants of 1, 2 or 3 points are announced. A grant of 0 or 4 shows nothing, though its
        // new key is kept.
        if (granted >= 1 && granted <= LargestAnnouncedGrant) ViewToastMessage(fmt::format(GrantedText, granted));
    } else if (reply.result == PacketRes::GameLimitReached) {
        ViewToastMessage(GameLimitText);
    } else if (reply.result == PacketRes::UserLimitReached) {
        ViewToastMessage(UserLimitText);
    } else if (reply.result) {
        // Other refusals drop the link, which the next points request tries to restore before it
        // asks.
        dAccountSN = NotLinked;
    }
}

Routine VelmoraManager::LinkAfterVisit(bool tellResult) {
    Broadcast(AsyncOperationIndicatorOpenRequest{});
    // In real time: during a pause, the indicator would otherwise cover the resume button for good.
    co_await RealSeconds(VisitSeconds);
    co_await LinkAccount();
    // Tells the link state after the attempt. If no readable answer came, that is the state from
    // before it.
    if (tellResult) ViewPopupMessage(VLLoggedIn() ? LinkedText : NotLinkedText);
    Broadcast(AsyncOperationIndicatorCloseRequest{});
}

void VelmoraManager::ViewToastMessage(std::string message) const {
    Broadcast(Runvale::VelmoraMessageOpenRequest{std::move(message)});
}

void VelmoraManager::ViewPopupMessage(std::string message) const {
    Broadcast(Runvale::MessageBarOpenRequest{std::move(message)});
}

}  // namespace Korvane
