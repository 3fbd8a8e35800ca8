/*
 * Names the stored fields for the partner's addresses, ids, key and apps, and chooses which of the
 * two app entries the getters read.
 */
#include "services/rewardpoints/VelmoraSettings.h"

#include "framework/settings/GameSettings.h"

namespace Korvane {

void VelmoraSettings::PartnerApp::Describe(Fields<PartnerApp>& fields) {
    fields.Add("packageName", &PartnerApp::packageName).Add("storePage", &PartnerApp::storePage);
}

void VelmoraSettings::Describe(Fields<VelmoraSettings>& fields) {
    fields.Add("frontPageEndpoint", &VelmoraSettings::frontPageEndpoint)
        .Add("dailyLoginEndpoint", &VelmoraSettings::dailyLoginEndpoint)
        .Add("accountEndpoint", &VelmoraSettings::accountEndpoint)
        .Add("cSN", &VelmoraSettings::cSN)
        .Add("gSN", &VelmoraSettings::gSN)
        .Add("aesKey", &VelmoraSettings::aesKey)
        .Add("app", &VelmoraSettings::app)
        .Add("onestoreApp", &VelmoraSettings::onestoreApp);
}

const VelmoraSettings::PartnerApp& VelmoraSettings::App() const {
    // Only the Onestore type selects `onestoreApp`; the others get `app`. The result refers to a
    // member, so it must not outlive this asset.
    return GameSettings::Instance().appStoreType() == AppStoreType::Onestore ? onestoreApp : app;
}

}  // namespace Korvane
