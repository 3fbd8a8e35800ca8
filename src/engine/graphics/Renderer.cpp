/*
 * Keeps the list of materials free of nulls and never empty, so that drawing can index it without
 * checks, and hands model, matrix and surfaces to the draw list as one item.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/DrawList.h"

namespace Korvane {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("model", &Renderer::model)
        .Add("materials", &Renderer::materials)
        .Add("castsShadow", &Renderer::castsShadow)
        .Bind("SetMaterial", &Renderer::SetMaterial);
}

void Renderer::SetMaterials(std::vector<const Material*> value) {
    materials = std::move(value);
    if (materials.empty()) materials.push_back(nullptr);
    std::ranges::replace(materials, nullptr, &Material::Default());
}

void Renderer::SetMaterial(const Material* value) {
    materials.front() = value ? value : &Material::Default();
}

Surface& Renderer::OwnMaterial() {
    // Copies afresh when the first material has changed since the last call, which drops earlier
    // edits.
    if (ownSource != GetMaterial()) {
        ownSource = GetMaterial();
        own = *ownSource;
    }
    return own;
}

void Renderer::Draw(DrawList& list) const {
    if (!model) return;
    DrawItem item{.model = model, .matrix = Owner().Matrix(), .castsShadow = castsShadow};
    for (std::size_t slot = 0; slot < item.surfaces.size(); ++slot) {
        // With two materials, slots 0, 1 and 2 get entries 0, 1 and 1.
        item.surfaces[slot] = materials[std::min(slot, materials.size() - 1)];
    }
    // The private copy replaces its source in whichever slots show it, not just the first.
    if (ownSource == GetMaterial()) std::ranges::replace(item.surfaces, static_cast<const Surface*>(ownSource), &own);
    list.Add(item);
}

}  // namespace Korvane
