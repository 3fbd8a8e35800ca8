#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"

namespace Korvane {

class Model;

/// Shows a model at its object's pose. Switch it on and off with `SetEnabled`.
class Renderer : public Drawable {
public:
    static void Describe(Fields<Renderer>& fields);

    const Model* GetModel() const { return model; }
    void SetModel(const Model* value) { model = value; }
    void SetCastsShadow(bool value) { castsShadow = value; }

    /// One for each slot of the model, the last standing in for any that are missing. Never empty, and none is null.
    const std::vector<const Material*>& Materials() const { return materials; }
    /// A null entry, like an empty list, stands for the default material.
    void SetMaterials(std::vector<const Material*> value);
    /// The first slot's.
    const Material* GetMaterial() const { return materials.front(); }
    void SetMaterial(const Material* value);

    /// This renderer's own copy of its first material. Changes to it show for as long as that material is the first.
    Surface& OwnMaterial();

    void Draw(DrawList& list) const override;

protected:
    void OnLoaded() override { SetMaterials(materials); }

private:
    const Model* model = nullptr;
    std::vector<const Material*> materials{&Material::Default()};
    bool castsShadow = true;
    const Material* ownSource = nullptr;
    Surface own;
};

}  // namespace Korvane
