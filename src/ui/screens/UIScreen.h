#pragma once

#include <functional>
#include <string>

#include "engine/assets/Event.h"
#include "engine/scene/Component.h"

namespace Korvane {

/// The opening and closing that all screens share, whatever their requests are. See `UISingleton`.
///
/// Each routine waits until the animator on the screen's object has left its state; without an animator it runs to its
/// end at once. Nothing keeps a second routine from starting while one is under way.
class UIScreen {
public:
    virtual ~UIScreen() = default;

protected:
    using Hook = std::function<void()>;

    Routine OpenRoutine(Ref<SceneObject> screen, Hook before, Hook after) const;
    /// Ends by destroying the screen.
    Routine CloseRoutine(Ref<SceneObject> screen, Hook before, Hook after) const;

    std::string openAnimationStateName = "Open";
    std::string closeAnimationStateName = "Close";
    Event<> afterOpenAction;
    Event<> afterCloseAction;
};

}  // namespace Korvane
