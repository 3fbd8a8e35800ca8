#pragma once

#include "engine/scene/Component.h"

namespace Korvane {

class DrawList;

/// A component that puts models into the picture while it is live. Overrides of the two hooks must call these.
class Drawable : public Component {
public:
    /// In no particular order.
    static const std::vector<Drawable*>& All();

    /// Called for each camera that sees the object's layer, and not at all without a window: change nothing here.
    virtual void Draw(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t place = 0;  ///< In `All()`, while live.
};

}  // namespace Korvane
