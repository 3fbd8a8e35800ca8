#pragma once

namespace Korvane {

class SceneObject;

/// What pooled things and characters have in common.
class IPoolObject {
public:
    virtual SceneObject& GameObject() const = 0;

protected:
    ~IPoolObject() = default;
};

}  // namespace Korvane
