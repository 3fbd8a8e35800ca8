#pragma once

#include <map>
#include <memory>

#include "engine/graphics/RenderTexture.h"
#include "platform/graphics/CameraPainter.h"

namespace Korvane {

/// Keeps the pixels of render textures. They have one sample each, because they are shown at about half their size.
class RenderTargets {
public:
    /// Has the texture's cameras draw into it, and binds the screen again. 0 while no camera has ever drawn it.
    GLuint Refresh(const RenderTexture& texture, CameraPainter& painter);
    /// Frees the pixels of textures that are gone.
    void ReleaseUnused();

private:
    struct Target {
        explicit Target(const std::shared_ptr<RenderTexture>& source);

        std::weak_ptr<RenderTexture> owner;
        Gl::Texture color;
        Gl::Renderbuffer depth;
        Gl::Framebuffer framebuffer;
    };

    std::map<const RenderTexture*, Target> targets;
};

}  // namespace Korvane
