/*
 * Hands `planeHeight` to the renderer's own material once, at the first frame; an object without a
 * renderer is left as it is.
 */
#include "gameplay/camera/PlanarShadow.h"

#include "engine/graphics/Renderer.h"

namespace Korvane::Runvale {

void PlanarShadow::Describe(Fields<PlanarShadow>& fields) {
    fields.Add("planeHeight", &PlanarShadow::planeHeight);
}

void PlanarShadow::OnFirstFrame() {
    if (const Ref<Renderer> renderer = Owner().Find<Renderer>())
        renderer->OwnMaterial().SetFloat("planeHeight", planeHeight);
}

}  // namespace Korvane::Runvale
