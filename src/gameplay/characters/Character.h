#pragma once

#include "framework/objects/Subscriptions.h"
#include "gameplay/characters/CharacterController.h"
#include "gameplay/track/IDisposableGridObject.h"
#include "messages/HitMessages.h"

namespace Korvane::Runvale {

/// Who a moving figure is; the controller on the same object moves it.
class Character : public Component, public IDisposableGridObject {
public:
    SceneObject& GameObject() const final { return Owner(); }
    CharacterController& GetController() const { return *controller; }
    /// True from the first frame on.
    bool IsInitialized() const { return initialized; }

    /// Frees the character's tiles and destroys it, with the followers behind it. Characters are never pooled.
    void Dispose() final;
    /// Hands the character over to a scripted scene, or takes it back.
    void SetCinematic(bool on);

protected:
    virtual void OnStartRoutine() {}
    virtual void OnEnableRoutine() {}
    virtual void OnDisableRoutine() {}
    virtual void OnDisposeRoutine() {}

    void OnLoaded() override;
    void OnEnable() override { OnEnableRoutine(); }
    void OnDisable() override;

    /// Only tells whether the bullet hit this character; what follows is up to the bullet's routine.
    bool OnGetGunshot(const BulletHitData& data) const { return data.TargetGameObject() == Ref(Owner()); }

    /// Dropped when the character is disabled or disposed.
    Subscriptions subscriptions{*this};

private:
    void OnCreate() final { controller = Owner().Find<CharacterController>(); }
    void OnFirstFrame() final;
    void LetGo();

    Ref<CharacterController> controller;
    bool initialized = false;
};

/// Keeps the list of a character class's enabled instances, and knows the class of their controllers.
template <class TCharacter, class TCharacterController>
class CharacterOf : public Character {
public:
    /// Oldest first.
    static const std::vector<Ref<TCharacter>>& Buffer() { return buffer; }

    TCharacterController& Controller() const { return static_cast<TCharacterController&>(GetController()); }

protected:
    void OnLoaded() override {
        Character::OnLoaded();
        if (!Owner().template Find<TCharacterController>()) {
            throw InvalidData("its object needs a " + PlainName(typeid(TCharacterController)));
        }
    }

private:
    void OnEnable() final {
        buffer.emplace_back(static_cast<TCharacter*>(this));
        Character::OnEnable();
    }
    void OnDisable() final {
        std::erase(buffer, Ref<TCharacter>(static_cast<TCharacter*>(this)));
        Character::OnDisable();
    }

    static inline std::vector<Ref<TCharacter>> buffer;
};

}  // namespace Korvane::Runvale
