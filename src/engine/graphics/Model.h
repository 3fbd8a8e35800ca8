#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/ModelLine.h"

namespace Korvane {

/// Colours by name. All models draw on the palette whose id is "main".
class Palette : public Asset {
public:
    static void Describe(Fields<Palette>& fields);

    const Color* Find(const std::string& colorName) const;

private:
    std::map<std::string, Color> colors;
};

/// Coloured boxes and prisms, written as docs/formats/models.md describes.
class Model : public Asset {
public:
    static void Describe(Fields<Model>& fields);

    /// White, and one unit wide around the origin.
    static const Model& UnitCube();

    const Bounds& LocalBounds() const { return bounds; }
    /// Built when it is first asked for.
    const Mesh& GetMesh() const;

protected:
    void OnLoaded() override;

private:
    /// From the model being built down to the one being added to it. The outer ones' colours prevail.
    using Users = std::vector<const Model*>;

    void AddShapes(Users& users, const Mat4& placement);
    static Color FindColor(const Users& users, const ModelLine& line);

    std::vector<ModelLine> lines;
    std::map<std::string, std::string> colors;
    float scale = 1;

    std::vector<Shape> shapes;
    Bounds bounds;
    mutable std::optional<Mesh> mesh;
};

}  // namespace Korvane
