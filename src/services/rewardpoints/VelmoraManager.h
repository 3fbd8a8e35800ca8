#pragma once

#include "framework/objects/MonoSingleton.h"
#include "services/rewardpoints/WireRecords.h"

namespace Korvane {

class VelmoraSettings;

/// The client of the partner's reward points. Operations may overlap; the last answer to arrive sets the link and key.
class VelmoraManager : public MonoSingleton<VelmoraManager> {
public:
    static void Describe(Fields<VelmoraManager>& fields);

    void SetVLActive(bool value) { VLActivate = value; }
    /// Whether both `SetVLActive` and the game's settings have the service on.
    bool VLActivated() const;

    void SetAccountSN(std::int64_t value) { dAccountSN = value; }
    bool VLLoggedIn() const { return dAccountSN != NotLinked; }

    // These do nothing unless `VLActivated`.

    /// Tells the partner of the day's first login.
    void VLCheckDate();
    /// Links the player to their account at the partner.
    void VLLogin();
    void GetVLPoint(int value);
    void OpenVLRegistrationPage();
    /// Opens the store page where the app is not installed.
    void OpenVLApp();

private:
    static constexpr std::int64_t NotLinked = 0;

    /// How an encrypted request went. Without a `result` there was no answer, which changes nothing.
    template <class Record>
    struct Reply {
        bool broken = false;  ///< A bad key or an unreadable answer, which ends the whole operation.
        std::optional<int> result;
        std::optional<Record> record;  ///< Comes with a success.
    };

    /// Unlinks when nobody is signed in.
    bool RequireUser();
    Wire::GameAccount Account() const;
    void SetAuthKey(std::string key);
    bool AuthKeyExpired() const { return authKeyExpirationTime <= LocalNow(); }
    std::string RegistrationAddress() const;

    template <class Record>
    Routine Exchange(std::string path, std::int64_t id, std::string json, std::string key, Reply<Record>* reply);
    Routine LinkAccount(bool* broken = nullptr);
    Routine UpdatePoints(int value);
    void OnPointsReply(const Reply<Wire::GameVLUPDRes>& reply);
    /// Picks up a registration made in the browser or the partner's app.
    Routine LinkAfterVisit(bool tellResult);

    void ViewToastMessage(std::string message) const;
    void ViewPopupMessage(std::string message) const;

    const VelmoraSettings* settings = nullptr;
    int authKeyEffectiveMinute = 90;

    bool VLActivate = false;
    std::int64_t dAccountSN = NotLinked;
    std::string authKey;
    LocalTime authKeyExpirationTime = LocalTime::min();
};

}  // namespace Korvane
