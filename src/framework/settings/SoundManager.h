#pragma once

#include "framework/objects/MonoSingleton.h"
#include "messages/AppMessages.h"

namespace Korvane {

/// Switches all sound on or off, as the player last chose on this device.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    static void RefreshVolume();

private:
    void OnStartRoutine() override { RefreshVolume(); }
    void DoSubscribeEvents() override;
    void OnRequestVolumeChange(const Runvale::SoundToggleRequest& request);
};

}  // namespace Korvane
