/*
 * Connects named events to calls on the `VelmoraManager` singleton, and drops a call while there
 * is no manager.
 */
#include "services/rewardpoints/VelmoraRelay.h"

namespace Korvane {

void VelmoraRelay::Describe(Fields<VelmoraRelay>& fields) {
    fields.Bind("VLCheckDate", &VelmoraRelay::Forward<&VelmoraManager::VLCheckDate>)
        .Bind("VLLogin", &VelmoraRelay::Forward<&VelmoraManager::VLLogin>)
        .Bind("GetVLPoint", &VelmoraRelay::GetVLPoint)
        .Bind("OpenVLRegistrationPage", &VelmoraRelay::Forward<&VelmoraManager::OpenVLRegistrationPage>)
        .Bind("OpenVLApp", &VelmoraRelay::Forward<&VelmoraManager::OpenVLApp>);
}

void VelmoraRelay::OnFirstFrame() {
    // The test for a manager has to come first, since `i()` is dereferenced right after it.
    if (!VelmoraManager::IsInitialized() || !VelmoraManager::i()->VLActivated()) Owner().SetActive(false);
}

// Separate from `Forward`, which has no parameter to carry `value`.
void VelmoraRelay::GetVLPoint(int value) const {
    if (VelmoraManager::IsInitialized()) VelmoraManager::i()->GetVLPoint(value);
}

}  // namespace Korvane
