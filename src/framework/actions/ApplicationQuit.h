/*
 * An action without fields that asks the device service to quit the application.
 */
#pragma once

#include "engine/scene/Services.h"
#include "framework/actions/UIAction.h"
#include "platform/device/IDevice.h"

namespace Korvane {

class ApplicationQuit : public UIAction {
public:
    void Execute() const override { Service<IDevice>().Quit(); }
};

}  // namespace Korvane
