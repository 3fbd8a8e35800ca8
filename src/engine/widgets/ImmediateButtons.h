#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/widgets/WidgetDrawList.h"

namespace Korvane {

/// Shows a plain button in front of all canvases for this frame, and says whether it has just been tapped. Call it from
/// a per-frame hook. `corner` and `size` are in pixels from the screen's top left; the text tells buttons apart.
bool ImmediateButton(Vec2 corner, Vec2 size, const std::string& text);

/// The buttons behind `ImmediateButton`.
class ImmediateButtons {
public:
    struct Entry {
        Area area;  ///< On the screen.
        std::string text;
    };

    bool Show(Entry entry);
    const std::vector<Entry>& Shown() const { return shown; }
    const Entry* At(Vec2 point) const;

    /// Takes the touches on the last frame's buttons, and then forgets those buttons.
    void BeginFrame(Input& input);
    void Draw(WidgetDrawList& list) const;

private:
    struct Hold {
        int touchId;
        std::string text;
    };

    std::vector<Entry> shown;
    std::vector<Hold> holds;
    std::vector<std::string> tapped;
};

}  // namespace Korvane
