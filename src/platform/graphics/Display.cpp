#include "platform/graphics/Display.h"

#include "engine/graphics/Camera.h"
#include "platform/graphics/TexturePainter.h"
#include "platform/painter/WidgetPainter.h"

namespace Korvane {

struct Display::Painters {
    void PaintTextures() {
        textures.ReleaseUnused();
        for (const Ref<Camera>& camera : Camera::All()) {
            if (camera->Target()) textures.Paint(*camera, cameras);
        }
    }

    void PaintScreen() {
        if (const Ref<Camera> first = Camera::Main(); !first || !first->ClearsBackground()) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        for (const Ref<Camera>& camera : Camera::All()) {
            if (!camera->Target()) cameras.Paint(*camera);
        }
        widgets.Paint();
    }

    CameraPainter cameras;
    TexturePainter textures;
    WidgetPainter widgets{[this](const RenderTexture& texture) { return textures.NameOf(&texture); }};
};

Display::Display(const WindowOptions& options) : window(options), painters(std::make_unique<Painters>()) {}

Display::~Display() = default;

void Display::Draw() {
    painters->PaintTextures();
    painters->PaintScreen();
}

}  // namespace Korvane
