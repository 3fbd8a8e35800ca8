/*
 * Turns a platform's sign-in answer into a record: success carries the signed-in user's id,
 * failure the platform's own message.
 */
#include "services/gameservices/PlatformController.h"

#include "engine/scene/Services.h"
#include "platform/gameservices/IGameServices.h"

namespace Korvane {

void PlatformController::LoginProcess(bool success, const std::string& message) const {
    if (success) {
        Broadcast(LoginData{GetPlatform(), Service<IGameServices>().User().id});
    } else {
        Broadcast(LoginFailureData{GetPlatform(), message});
    }
}

}  // namespace Korvane
