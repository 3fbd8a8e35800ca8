#include "platform/graphics/Window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include "platform/graphics/DisplayError.h"
#include "platform/graphics/Gl.h"
#include "platform/input/SdlInput.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace Korvane {

namespace {

constexpr int Samples = 4;
constexpr Screen SmallestSize{180, 240};
/// The share of the display's height that is left to the window by its title bar and frame.
constexpr float UsableShare = 0.94f;

/// Mesa and D-Bus never free some of what they take on starting. While one of these lives, the leak check looks away.
#ifdef __SANITIZE_ADDRESS__
using DriverStartUp = __lsan::ScopedDisabler;
#else
struct DriverStartUp {};
#endif

/// A software rasteriser takes and frees megabytes in every frame. If they go back to the system each time, getting
/// them again costs more than all our own work on the frame.
void KeepFreedMemory() {
    constexpr int Megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 4 * Megabyte);
    mallopt(M_TRIM_THRESHOLD, 32 * Megabyte);
    // With one heap for all threads, what one of them has freed serves the others too.
    mallopt(M_ARENA_MAX, 1);
}

Screen FitToDisplay(Screen size) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return size;
    const Vec2 room = Vec2(display.w, static_cast<float>(display.h) * UsableShare) / size.Size();
    const Vec2 fitted = size.Size() * std::min({1.f, room.x, room.y});
    return {RoundToInt(fitted.x), RoundToInt(fitted.y)};
}

}  // namespace

Window::Video::Video(bool offscreen) {
    [[maybe_unused]] const DriverStartUp startUp;
    // Left to itself, SDL falls back on drawing into memory, and the game would run unseen.
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw DisplayError(fmt::format("no display ({})", SDL_GetError()));
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : video(options.offscreen), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    if (!Open(options, Samples) && !Open(options, 0)) {
        throw DisplayError(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
    }
    KeepFreedMemory();
    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(window.get(), SmallestSize.width, SmallestSize.height);
    SDL_GL_SetSwapInterval(1);
}

bool Window::Open(const WindowOptions& options, int samples) {
    [[maybe_unused]] const DriverStartUp startUp;
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 24},
        {SDL_GL_STENCIL_SIZE, 8},
        {SDL_GL_MULTISAMPLEBUFFERS, samples > 0},
        {SDL_GL_MULTISAMPLESAMPLES, samples},
    };
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);

    const Screen size = options.offscreen ? options.size : FitToDisplay(options.size);
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    return context != nullptr;
}

Screen Window::Size() const {
    Screen size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::PollEvents(Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        glm::ivec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        ReportEvent(event, size, Size().Size(), input);
    }
    return true;
}

Picture Window::Capture() const {
    const auto [width, height] = Size();
    // Read directly, some drivers give one sample of each pixel; a copy blends them all.
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    const Gl::Renderbuffer copy;
    glBindRenderbuffer(GL_RENDERBUFFER, copy);
    glRenderbufferStorage(GL_RENDERBUFFER, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, width, height);
    const Gl::Framebuffer holder;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, holder);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, copy);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    Picture picture(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, holder);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::Finish() {
    glFinish();
}

}  // namespace Korvane
