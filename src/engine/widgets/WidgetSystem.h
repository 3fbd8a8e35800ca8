#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/widgets/ImmediateButtons.h"

namespace Korvane {

class Canvas;
class Control;

/// All live canvases, and the fingers on them: `WorldState<WidgetSystem>()`.
class WidgetSystem {
public:
    /// A button or toggle, known by its object's name.
    struct ButtonOnScreen {
        std::string name;
        Vec2 center;
    };

    /// Gives each new touch to the topmost widget under it, and hides that touch from the play field until it ends.
    void BeginFrame(Input& input);
    /// Replaces the content of `list` with what the widgets look like now.
    void Draw(WidgetDrawList& list);

    // For tools and tests. Lists run from back to front.

    /// The buttons and toggles that would answer a tap on their middle.
    std::vector<ButtonOnScreen> ReachableButtons();
    std::vector<std::string> VisibleTexts();
    /// Whether a touch that began at `point` would reach the play field.
    bool IsOpen(Vec2 point);
    /// The control that would answer a touch at `point`, if any.
    Ref<Control> ControlAt(Vec2 point);

    ImmediateButtons& Immediate() { return immediate; }

private:
    friend class Canvas;

    /// A touch that a widget took. Without a control it is only swallowed.
    struct Grip {
        int touchId;
        Ref<Control> control;
    };

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void FollowScreenSize();
    void OfferBackKey(Input& input);
    void Begin(const Touch& touch);
    void Continue(Grip& grip, const Touch& touch);

    std::vector<Ref<Canvas>> canvases;  ///< Back to front.
    std::vector<Grip> grips;
    ImmediateButtons immediate;
    Vec2 screenSize{0};
};

}  // namespace Korvane
