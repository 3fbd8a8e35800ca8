#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Screen.h"
#include "platform/graphics/Picture.h"

struct SDL_Window;

namespace Korvane {

class Input;

struct WindowOptions {
    std::string title;
    /// A window on a display too small for it shrinks, keeping its shape.
    Screen size;
    /// Draws into memory and needs no display.
    bool offscreen = false;
};

/// A resizable window with a current OpenGL ES 3 context of 4 samples a pixel, or 1 where the driver has no more.
class Window {
public:
    /// Throws `DisplayError`.
    explicit Window(const WindowOptions& options);

    /// In pixels.
    Screen Size() const;
    bool IsMinimized() const;
    /// Hands what the player has done to `input`. False once the window has been asked to close.
    bool PollEvents(Input& input);

    /// What has been drawn since the last `Present`.
    Picture Capture() const;
    void Present();
    /// Waits until everything has been drawn.
    void Finish();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    bool Open(const WindowOptions& options, int samples);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace Korvane
