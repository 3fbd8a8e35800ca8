#pragma once

#include "platform/graphics/Window.h"

namespace Korvane {

/// A window that shows the current world: what its cameras see, and its widgets on top.
class Display {
public:
    /// Throws `DisplayError`.
    explicit Display(const WindowOptions& options);
    ~Display();

    Window& GetWindow() { return window; }

    /// Draws the frame, ready for the window to present or capture.
    void Draw();

private:
    struct Painters;

    Window window;
    std::unique_ptr<Painters> painters;
};

}  // namespace Korvane
