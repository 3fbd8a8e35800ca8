/*
 * Loads the sample assets into the current world, then builds a scene under one root: tiles on a
 * grid, props spread over them, and a texture that the booth's camera draws into and the raw image
 * shows. The assets must be loaded before the first template is looked up.
 */
#include "sample/SampleScene.h"

#include "engine/EngineTypes.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/widgets/RawImage.h"

namespace Korvane {

namespace {

constexpr int Columns = 9;
constexpr int Rows = 30;
constexpr int RowsBehind = 8;
constexpr int Props = 80;
/// Shares no factor with the number of tiles, so that no two props meet.
constexpr int PropStride = 37;
constexpr float TileSize = 4;
constexpr float TileTop = 2;

// Cells run along x, then towards negative z: cell 0 lies at (-16, 0, 32) and cell 269 at (16, 0,
// -84).
Vec3 CellPosition(int cell) {
    return Vec3(cell % Columns - Columns / 2, 0, RowsBehind - cell / Columns) * TileSize;
}

void Place(const char* id, Vec3 position, SceneObject& root) {
    Instantiate(*Assets().FindTemplate(id), position, NoRotation, root);
}

}  // namespace

Ref<SceneObject> BuildSampleScene() {
    TypeRegistry types;
    RegisterEngineTypes(types);
    World::Current().LoadAssets(types, Documents::FromFolder(SAMPLE_FOLDER));

    const Ref<SceneObject> root = Instantiate(*Assets().FindTemplate("sample"));
    for (int cell = 0; cell < Columns * Rows; ++cell) Place(cell % 2 ? "tile" : "dark_tile", CellPosition(cell), *root);
    // Prop 8, for example, lands on cell 8 * 37 % 270 = 26.
    for (int prop = 0; prop < Props; ++prop) {
        Place(prop % 3 ? "tree" : "crate", CellPosition(prop * PropStride % (Columns * Rows)) + Axis::Up * TileTop,
              *root);
    }

    const auto portrait = std::make_shared<RenderTexture>(RenderTexture{256, 256});
    root->FindPath("Booth/Camera")->Find<Camera>()->SetTarget(portrait);
    root->FindInChildren<RawImage>()->SetTexture(portrait);
    return root;
}

}  // namespace Korvane
