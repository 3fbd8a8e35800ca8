/*
 * Declares the singleton that ties requests to three authored actions, of which the game's goes
 * through a loading screen while the roster's and the shop's load directly.
 */
#pragma once

#include "framework/objects/MonoSingleton.h"
#include "framework/scenes/SceneActions.h"
#include "messages/AppMessages.h"

namespace Korvane::Runvale {

/// Knows which request leads to which scene.
class SceneManager : public MonoSingleton<SceneManager> {
public:
    static void Describe(Fields<SceneManager>& fields);

private:
    void DoSubscribeEvents() override;
    template <class Record>
    void ExecuteOn(const UIAction* action);
    void OnRequestMoveObjectToMainScene(const MoveObjectToMainSceneRequest& request) const;

    // Held by its concrete type, since the move request needs Scene().
    const RequestLoadScene* gameSceneLoadAction = nullptr;
    const LoadScene* rosterSceneLoadAction = nullptr;
    const LoadScene* gachaponShopSceneLoadAction = nullptr;
};

}  // namespace Korvane::Runvale
