#pragma once

#include "engine/assets/Asset.h"

namespace Korvane {

/// What the reward-points partner assigns to the game. The service does not work until these are filled in.
class VelmoraSettings : public Asset {
public:
    struct PartnerApp {
        static void Describe(Fields<PartnerApp>& fields);

        std::string packageName;
        std::string storePage;
    };

    static void Describe(Fields<VelmoraSettings>& fields);

    // Of the partner's app at the store that this build is for.
    const std::string& GetVelmoraAppPackageName() const { return App().packageName; }
    const std::string& GetVelmoraAppPageURL() const { return App().storePage; }

    // Scheme, host and port, without a slash at the end.
    std::string frontPageEndpoint;
    std::string dailyLoginEndpoint;
    std::string accountEndpoint;

    std::int64_t cSN = 0;  ///< The company's serial number.
    std::int64_t gSN = 0;  ///< The game's.
    std::string aesKey;    ///< 32 characters, for the account link. Never log it.

private:
    const PartnerApp& App() const;

    PartnerApp app;
    PartnerApp onestoreApp;
};

}  // namespace Korvane
