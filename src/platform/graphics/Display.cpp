/*
 * Puts a frame together: decorations are posed, widgets collected, cameras without a target
 * painted, and widgets painted over them. Cameras with a target are left to RenderTargets, which
 * the widget painter reaches through a callback.
 */
#include "platform/graphics/Display.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "platform/graphics/RenderTargets.h"
#include "platform/painter/WidgetPainter.h"

namespace Korvane {

struct Display::Painters {
    CameraPainter cameras;
    RenderTargets targets;
    // A render texture is drawn only when a widget on the screen asks for it.
    WidgetPainter widgets{[this](const RenderTexture& texture) { return targets.Refresh(texture, cameras); }};
};

// The window is declared before the painters, so its context exists when they create their OpenGL
// objects and outlives them.
Display::Display(const WindowOptions& options) : window(options), painters(std::make_unique<Painters>()) {}

Display::~Display() = default;

void Display::Draw() {
    Animator::PoseDecorations();
    const bool hidden = painters->widgets.Collect();
    // Clears here only when no main camera will do it, so nothing of an earlier frame shows
    // through.
    if (const Ref<Camera> first = Camera::Main(); hidden || !first || !first->ClearsBackground()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!hidden && !camera->Target()) painters->cameras.Paint(*camera);
    }
    painters->targets.ReleaseUnused();
    painters->widgets.Paint();
}

}  // namespace Korvane
