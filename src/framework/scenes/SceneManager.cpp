/*
 * Maps incoming requests to authored load actions, which run as soon as the request arrives. Four
 * different requests lead to the game scene, including those that close the shop and the roster.
 * It also moves objects into the game scene on request.
 */
#include "framework/scenes/SceneManager.h"

#include "messages/ScreenMessages.h"
#include "messages/SessionMessages.h"

namespace Korvane::Runvale {

void SceneManager::Describe(Fields<SceneManager>& fields) {
    fields.Require("gameSceneLoadAction", &SceneManager::gameSceneLoadAction)
        .Require("rosterSceneLoadAction", &SceneManager::rosterSceneLoadAction)
        .Require("gachaponShopSceneLoadAction", &SceneManager::gachaponShopSceneLoadAction);
}

template <class Record>
void SceneManager::ExecuteOn(const UIAction* action) {
    // The lambda copies the pointer as it is now, so the action fields must be filled before the
    // events are subscribed.
    SubscribeEvent<Record>([action] { action->Execute(); });
}

void SceneManager::DoSubscribeEvents() {
    ExecuteOn<GameSceneLoadRequest>(gameSceneLoadAction);
    ExecuteOn<GameRestartData>(gameSceneLoadAction);
    ExecuteOn<GachaponShopCloseRequest>(gameSceneLoadAction);
    ExecuteOn<RosterCloseRequest>(gameSceneLoadAction);
    ExecuteOn<GachaponShopOpenRequest>(gachaponShopSceneLoadAction);
    ExecuteOn<RosterOpenRequest>(rosterSceneLoadAction);
    SubscribeEvent(&SceneManager::OnRequestMoveObjectToMainScene);
}

void SceneManager::OnRequestMoveObjectToMainScene(const MoveObjectToMainSceneRequest& request) const {
    // The destination comes from the load action, so it follows the scene index authored there. A
    // request without an object is ignored.
    if (request.gameObject) MoveToScene(*request.gameObject, gameSceneLoadAction->Scene());
}

}  // namespace Korvane::Runvale
