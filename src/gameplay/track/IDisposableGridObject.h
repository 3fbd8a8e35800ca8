#pragma once

#include "framework/pool/IPoolObject.h"

namespace Korvane::Runvale {

/// Something that may stand in a cell of the track and can be removed from it.
class IDisposableGridObject : public IPoolObject {
public:
    virtual void Dispose() = 0;

protected:
    ~IDisposableGridObject() = default;
};

/// Takes the object out of its cell and off its parent, leaving it where it is.
void UnbindGrid(const IPoolObject& object);

}  // namespace Korvane::Runvale
