#pragma once

#include "services/rewardpoints/VelmoraManager.h"

namespace Korvane {

/// Lets the events of a screen or a later scene reach the manager, which lives in the start scene. While the service
/// is off it switches its own object off, and with it any partner buttons below.
class VelmoraRelay : public Component {
public:
    static void Describe(Fields<VelmoraRelay>& fields);

private:
    void OnFirstFrame() override;

    template <auto Call>
    void Forward() const {
        if (VelmoraManager::IsInitialized()) std::invoke(Call, *VelmoraManager::i());
    }
    void GetVLPoint(int value) const;
};

}  // namespace Korvane
