/*
 * Lets a surface's values be set by name at run time or read as a material's fields. The setters
 * compare against fixed names, so a new field needs a branch there as well as an entry in
 * `Describe`.
 */
#include "engine/graphics/Material.h"

#include "engine/core/Log.h"
#include "engine/scene/Services.h"

namespace Korvane {

namespace {

// Sets its id and nothing else, so the defaults of `Surface` apply.
struct DefaultMaterial : Material {
    DefaultMaterial() { SetId("default"); }
};

}  // namespace

void Surface::SetColor(std::string_view property, Color value) {
    if (property == "tint") {
        tint = value;
    } else if (property == "top") {
        top = value;
    } else if (property == "overlay") {
        overlay = value;
    } else {
        Log::Error("Materials have no colour called \"{}\"", property);
    }
}

void Surface::SetFloat(std::string_view property, float value) {
    if (property == "saturation") {
        saturation = value;
    } else if (property == "planeHeight") {
        // Gives the optional a value; no name here empties it again.
        planeHeight = value;
    } else {
        Log::Error("Materials have no number called \"{}\"", property);
    }
}

void Material::Describe(Fields<Material>& fields) {
    fields.Add("saturation", &Material::saturation)
        .Add("top", &Material::top)
        .Add("tint", &Material::tint)
        .Add("unlit", &Material::unlit)
        .Add("overlay", &Material::overlay)
        .Add("planeHeight", &Material::planeHeight);
}

const Material& Material::Default() {
    return WorldState<DefaultMaterial>();
}

}  // namespace Korvane
