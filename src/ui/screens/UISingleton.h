#pragma once

#include "framework/objects/MonoSingleton.h"
#include "ui/screens/UIScreen.h"

namespace Korvane {

/// A screen, of which there is one at a time. Whoever makes it calls `Open`; its close request closes and destroys it.
template <class TUISingleton, class TOpenRequest, class TCloseRequest>
class UISingleton : public MonoSingleton<TUISingleton>, public UIScreen {
public:
    using OpenRequest = TOpenRequest;

    static void Describe(Fields<UISingleton>& fields) {
        fields.Add("openAnimationStateName", &UISingleton::openAnimationStateName)
            .Add("closeAnimationStateName", &UISingleton::closeAnimationStateName)
            .Add("afterOpenAction", &UISingleton::afterOpenAction)
            .Add("afterCloseAction", &UISingleton::afterCloseAction)
            .Bind("Close", &UISingleton::Dismiss);
    }

    /// `BeforeOpenAnimation` has run when this returns.
    void Open(const TOpenRequest& request) {
        if (!this->IsInitialized()) return;
        this->Owner().SetActive(true);
        const Hook before = [this, request] { BeforeOpenAnimation(request); };
        const Hook after = [this, request] { AfterOpenAnimation(request); };
        this->StartRoutine(OpenRoutine(this->Owner(), before, after));
    }

    void Close(const TCloseRequest& request) {
        if (!this->IsInitialized()) return;
        const Hook before = [this, request] { BeforeCloseAnimation(request); };
        const Hook after = [this, request] { AfterCloseAnimation(request); };
        this->StartRoutine(CloseRoutine(this->Owner(), before, after));
    }

protected:
    virtual void OnAwakeSubRoutine() {}
    virtual void OnDestroySubRoutine() {}
    virtual void BeforeOpenAnimation(const TOpenRequest&) {}
    virtual void AfterOpenAnimation(const TOpenRequest&) {}
    virtual void BeforeCloseAnimation(const TCloseRequest&) {}
    virtual void AfterCloseAnimation(const TCloseRequest&) {}

    /// An override calls this first.
    void DoSubscribeEvents() override { this->SubscribeEvent(&UISingleton::Close); }

    /// Closes the screen without telling the bus.
    void Dismiss() { Close({}); }

private:
    void OnAwakeRoutine() final { OnAwakeSubRoutine(); }
    void OnDestroyRoutine() final { OnDestroySubRoutine(); }
};

}  // namespace Korvane
