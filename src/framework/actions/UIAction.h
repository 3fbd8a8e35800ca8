#pragma once

#include "engine/assets/Asset.h"

namespace Korvane {

/// Something to do, as an asset: bound to a button's event or listed in another asset.
class UIAction : public Asset {
public:
    /// A subclass with fields of its own begins its `Describe` with `Inherit<UIAction>()`.
    static void Describe(Fields<UIAction>& fields);

    virtual void Execute() const = 0;
};

/// An action that does nothing but broadcast a record without fields.
template <class Record>
class RequestAction : public UIAction {
public:
    void Execute() const override { Broadcast(Record{}); }
};

/// Chooses between two actions by the truth value that an event passes. An unset one does nothing.
class UIBinaryAction : public Asset {
public:
    static void Describe(Fields<UIBinaryAction>& fields);

    void Execute(bool value) const;

private:
    const UIAction* onTrue = nullptr;
    const UIAction* onFalse = nullptr;
};

}  // namespace Korvane
