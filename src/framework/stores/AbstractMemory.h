#pragma once

#include "framework/objects/MonoSingleton.h"
#include "framework/stores/SaveStore.h"
#include "messages/AppMessages.h"

namespace Korvane {

/// The save store as a singleton: it selects a file at start-up and switches on request.
template <class TMemory>
class AbstractMemory : public MonoSingleton<TMemory>, public SaveStore {
public:
    static void Describe(Fields<AbstractMemory>& fields) { fields.Require("salts", &AbstractMemory::salts); }

protected:
    void DoSubscribeEvents() override {
        this->SubscribeEvent(&AbstractMemory::OnRequestAppInitialize);
        this->SubscribeEvent(&AbstractMemory::OnRequestAppStart, {}, BeforeOtherHandlers);
        this->SubscribeEvent(&AbstractMemory::OnRequestSaveFileChange);
    }
    void OnRequestAppInitialize(const AppInitializeRequest&) { PrepareGuestFile(); }
    virtual void OnRequestAppStart(const AppStartRequest&) { SelectStartFile(); }
    virtual void OnRequestSaveFileChange(const SaveFileChangeRequest& request) { SwitchTo(request.ID); }

private:
    /// Whoever else answers the start may then use the store, or switch it.
    static constexpr int BeforeOtherHandlers = -1;
};

}  // namespace Korvane
