/*
 * Gives the cloud load and cloud save requests an action type each.
 */
#pragma once

#include "framework/actions/UIAction.h"
#include "messages/ServiceMessages.h"

namespace Korvane {

class RequestCloudLoad : public RequestAction<CloudLoadRequest> {};
class RequestCloudSave : public RequestAction<CloudSaveRequest> {};

}  // namespace Korvane
