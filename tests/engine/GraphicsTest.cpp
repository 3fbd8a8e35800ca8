/*
 * Builds models from lines of text and checks their meshes, then places cameras and tiles and
 * checks what reaches each drawing pass. A ModelTest loads a small set of assets into a fresh
 * world for each Build. A ViewTest collects a draw list from the main camera and turns it into a
 * batch, whose vertices are then counted or inspected. The silhouette test needs no world at all.
 */
#include "engine/graphics/Batch.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

auto IsNear(Vec3 point) {
    return IsAt(point.x, point.y, point.z);
}

class ModelTest : public WorldTest {
protected:
    /// A model of `lines`, the first of which is line 3 of its file.
    const Model& Build(const std::vector<std::string>& lines) {
        // A fresh world lets one test build a model of the same name again and again. Finish with
        // the returned model before the next Build, which replaces the world it was loaded into.
        world.emplace();
        std::string yaml = "Model: model\nshapes:\n";
        for (const std::string& line : lines) yaml += "  - " + line + "\n";
        Load(yaml + R"(---
Palette: main
colors: {red: "#ff0000", blue: "#0000ff"}
---
Model: cube
colors: {coat: red}
shapes: [coat 0 0 0 1 1 1]
---
Model: repainted
colors: {coat: blue}
shapes: [use cube 0 0 0]
)");
        return *Assets().Find<Model>("model");
    }
};

TEST_F(ModelTest, LinesGiveTheShapesThatTheyDescribe) {
    // A position is the middle of a shape's base, so height grows upwards from it: y = 2 with
    // height 4 spans 2 to 6. The options then bend that box.
    const struct {
        std::string line;
        Bounds bounds;
        int triangles;
    } cases[] = {
        {"red 1 2 3  2 4 6", {{0, 2, 0}, {2, 6, 6}}, 12},
        {"red 0 0 0  2 1 2 top=0", {{-1, 0, -1}, {1, 1, 1}}, 6},
        {"red 0 0 0  2 1 2 top=1,0 lean=0,2", {{-1, 0, -1}, {1, 1, 2}}, 8},
        {"red 0 0 0  2 2 1 sides=8 +z", {{-1, 0, -0.5f}, {1, 2, 0.5f}}, 28},
        {"red 0 0 0  4 2 1 rot=0,90,0", {{-0.5f, 0, -2}, {0.5f, 2, 2}}, 12},
        {"red 2 0 0  1 1 1 repeat=2 step=0,2,0 mirror", {{-2.5f, 0, -0.5f}, {2.5f, 3, 0.5f}}, 48},
        {"red 2 0 0  1 1 1 ring=4", {{-2.5f, 0, -2.5f}, {2.5f, 1, 2.5f}}, 48},
        {"use cube 0 1 0 scale=2", {{-1, 1, -1}, {1, 3, 1}}, 12},
    };
    for (const auto& [line, bounds, triangles] : cases) {
        SCOPED_TRACE(line);
        const Model& model = Build({line});
        EXPECT_THAT(model.LocalBounds().min, IsNear(bounds.min));
        EXPECT_THAT(model.LocalBounds().max, IsNear(bounds.max));
        EXPECT_EQ(model.GetMesh().TriangleCount(), triangles);
    }
}

TEST_F(ModelTest, AMirroredShapeStillFacesOutwards) {
    const Mesh& mesh = Build({"red 2 -.5 0 1 1 1 top=.5 mirror"}).GetMesh();
    for (const Mesh::Face& face : mesh.faces) {
        // One corner will do, since all corners of a flat face lie equally far along its normal.
        const Vec3 corner = mesh.CornersOf(face).front();
        // The boxes are centred on x = 2 and x = -2, and copysign picks the centre on the corner's
        // own side. A positive product means that the normal points away from it.
        EXPECT_GT(glm::dot(face.normal, corner - Vec3(std::copysign(2, corner.x), 0, 0)), 0);
    }
}

TEST_F(ModelTest, TheOutermostModelChoosesTheColours) {
    EXPECT_EQ(Build({"use cube 0 0 0"}).GetMesh().faces[0].paint.color, (Color{1, 0, 0}));
    // `cube` paints its coat red, but `repainted` uses it with a blue coat, and the outer choice
    // wins.
    EXPECT_EQ(Build({"use repainted 0 0 0"}).GetMesh().faces[0].paint.color, (Color{0, 0, 1}));
}

TEST_F(ModelTest, OnlyOpaqueShapesHideFaces) {
    // The two faces where the boxes touch vanish, so 12 becomes 10.
    EXPECT_EQ(Build({"red 0 0 0 1 1 1", "blue 0 1 0 1 1 1"}).GetMesh().faces.size(), 10);
    // The small box lies wholly inside the large one and loses all six of its faces.
    EXPECT_EQ(Build({"red 0 1 0 1 1 1", "blue 0 0 0 3 3 3"}).GetMesh().faces.size(), 6);
    // The same arrangement, but the outer box is half transparent, so nothing is hidden.
    EXPECT_EQ(Build({"red 0 1 0 1 1 1", "0000ff80 0 0 0 3 3 3"}).GetMesh().faces.size(), 12);
}

TEST_F(ModelTest, AFlushDetailShowsOverItsBody) {
    const Mesh& mesh = Build({"red 0 0 0 2 2 2", "blue 0 1 .9 .5 .5 .2"}).GetMesh();
    // The detail's front lies exactly in the body's front at z = 1, and its other five faces are
    // inside the body. That leaves six faces and one, and the one is moved slightly forward so
    // that the two do not coincide.
    ASSERT_EQ(mesh.faces.size(), 7);
    EXPECT_GT(mesh.CornersOf(mesh.faces.back()).front().z, 1.002f);
}

TEST_F(ModelTest, ABrokenLineIsRefusedWhereItStands) {
    const std::pair<std::string, std::string> cases[] = {
        {"red 0 0 0 1 1", "expected a size"},
        {"red 0 0 nan 1 1 1", "expected a number"},
        {"red 0 0 0 1 0 1", "above 0"},
        {"rde 0 0 0 1 1 1", "\"rde\""},
        {"red 0 0 0 1 1 1 mirrored", "\"mirrored\" is not an option"},
        {"red 0 0 0 1 1 1 rot=1,2", "wrong count"},
        {"red 0 0 0 1 1 1 slot=4", "from 0 to 3"},
        {"red 0 0 0 1 1 1 repeat=2", "needs a step"},
        {"use nothing 0 0 0", "nothing"},
        {"use model 0 0 0", "must not use itself"},
    };
    for (const auto& test : cases) {
        const auto build = [&] { Build({"red 0 0 0 1 1 1", test.first}); };
        EXPECT_THAT(build, ThrowsMessage<AssetError>(AllOf(HasSubstr("test.yaml:4"), HasSubstr(test.second))));
    }
}

TEST(SilhouetteTest, KeepsOnlyOutlinesThatAddSomething) {
    Silhouette silhouette;
    const auto add = [&](std::vector<Vec2> points) { return silhouette.Add(points).size(); };
    // Returns the corners that are kept: the inner point, the point on an edge and the repeated
    // corner drop out, which leaves the square's 4. The silhouette remembers earlier outlines, so
    // the order of these calls matters.
    EXPECT_EQ(add({{0, 0}, {4, 4}, {2, 2}, {0, 4}, {4, 0}, {2, 0}, {4, 4}}), 4);
    // Sticks out of the square by only 0.05, too little to count; the next outline reaches 5 and
    // is kept.
    EXPECT_EQ(add({{1, 1}, {4.05f, 1}, {2, 2}}), 0);
    EXPECT_EQ(add({{1, 1}, {5, 1}, {2, 2}}), 3);
    // Points on one line enclose nothing.
    EXPECT_EQ(add({{7, 7}, {8, 8}, {9, 9}}), 0);
}

class ViewTest : public WorldTest {
protected:
    // The tile spans -2 to 2 on each axis. The camera of `above` looks down at 45 degrees towards
    // -z and meets the tile's top, y = 2, at z = 0. The `lens` stands at the origin, and its order
    // of -1 puts it first.
    ViewTest() {
        Load(R"(
layers: test
names: [Hidden]
---
Model: tile
shapes: [808080 0 -2 0 4 4 4]
---
Material: flash
overlay: "#ff0000"
---
template: tile
components: {Renderer: {model: tile}}
---
template: above
position: [0, 52, 50]
rotation: [45, 180, 0]
components: {Camera: {width: 20, height: 30, layers: [Default]}}
---
template: lens
components: {Camera: {projection: Perspective, height: 90, order: -1}}
)");
        WorldState<Screen>() = {100, 200};
    }

    Ref<Renderer> Place(Vec3 position) {
        return Instantiate(*Assets().FindTemplate("tile"), position, NoRotation)->Find<Renderer>();
    }

    // Rebuilds the batch on each call, so a change to the scene shows at once. The result belongs
    // to `batch` and changes with the next call. A main camera must exist.
    const Batch::Triangles& Drawn(Batch::Pass pass) {
        list.Collect(*Camera::Main());
        batch.Build(list);
        return batch.Of(pass);
    }
    std::size_t Quads(Batch::Pass pass) { return Drawn(pass).vertices.size() / 4; }

    DrawList list;
    Batch batch;
};

TEST_F(ViewTest, ATallWindowKeepsTheWidthAndAWideOneTheHeight) {
    const Ref<Camera> camera = Spawn("above")->Find<Camera>();
    const float distance = 50 * std::sqrt(2.f);
    // The width of 20 fills 100 pixels, 5 for each unit. The camera faces -z, so x = -10 lies to
    // its right: 50 + 50 = 100.
    EXPECT_THAT(camera->WorldToScreen({-10, 2, 0}), IsAt(100, 100, distance));
    WorldState<Screen>() = {600, 300};
    // Now the height of 30 fills 300 pixels, 10 for each unit, which gives 300 + 100 = 400.
    EXPECT_THAT(camera->WorldToScreen({-10, 2, 0}), IsAt(400, 150, distance));
}

TEST_F(ViewTest, ProjectedPointsAgreeWithThePicture) {
    for (const char* id : {"above", "lens"}) {
        const Ref<Camera> camera = Spawn(id)->Find<Camera>();
        const Vec4 clip = camera->ViewProjection() * Vec4(2, 5, 10, 1);
        const Vec3 viewport = camera->WorldToViewport({2, 5, 10});
        // The depth is copied from `viewport`, so only x and y are compared.
        EXPECT_THAT(Vec3(Vec2(clip) / clip.w * 0.5f + 0.5f, viewport.z), IsNear(viewport)) << id;
    }
    // At depth 10 a view of 90 degrees is 20 high and, on this screen, 10 wide: 0.5 + 2 / 10 = 0.7
    // and 0.5 + 5 / 20 = 0.75.
    EXPECT_THAT(Camera::Main()->WorldToViewport({2, 5, 10}), IsAt(0.7f, 0.75f, 10));
}

TEST_F(ViewTest, TheMainCameraIsTheFirstThatDrawsOntoTheScreen) {
    const Ref<Camera> above = Spawn("above")->Find<Camera>();
    const Ref<Camera> lens = Spawn("lens")->Find<Camera>();
    EXPECT_EQ(Camera::Main(), lens);
    lens->SetTarget(std::make_shared<RenderTexture>());
    EXPECT_EQ(Camera::Main(), above);
    above->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(ViewTest, OnlyLiveRenderersInViewAndOnTheCamerasLayersAreDrawn) {
    Spawn("above");
    Place({0, 0, 0})->Owner().Destroy();
    Place({0, 0, 0})->SetEnabled(false);
    Place({0, 0, 0})->Owner().SetLayer(Layer("Hidden"));
    Place({0, 0, 0})->Owner().SetLocalScale(Vec3(0));
    // The view reaches 10 to each side and a tile 2 from its middle, so a tile is out of view
    // beyond 12. Only the one at 11.9 is left to draw.
    Place({12.1f, 0, 0});
    Place({11.9f, 0, 0});
    Step();
    EXPECT_EQ(Quads(Batch::Pass::Ground), 1);
}

TEST_F(ViewTest, AShadowReachesIntoViewFromOutside) {
    Spawn("above");
    // The tile spans x from 12 to 16, outside the view, but its shadow falls into it.
    Place({14, 10, 0});
    EXPECT_EQ(Quads(Batch::Pass::Solid), 0);
    EXPECT_EQ(Drawn(Batch::Pass::Shadow).vertices.size(), 6);
}

TEST_F(ViewTest, ATilesSideIsDrawnOnlyWhereNoNeighbourHidesIt) {
    Spawn("above");
    Place({0, 0, -4});
    const Ref<Renderer> middle = Place({0, 0, 0});
    Place({0, 0, 4});
    // The camera sees the sides that face +z. Those of the two rear tiles are covered by the
    // neighbour in front, so only the nearest tile's side remains.
    EXPECT_EQ(Quads(Batch::Pass::Solid), 1);
    // A translucent tile hides nothing, so the side of the tile behind it is drawn again.
    middle->OwnMaterial().tint.a = 0.5f;
    EXPECT_EQ(Quads(Batch::Pass::Solid), 2);
    middle->OwnMaterial().tint.a = 1;
    // A lower tile no longer covers the whole side behind it, which must therefore be drawn.
    middle->Owner().SetLocalScale({1, 0.9f, 1});
    EXPECT_EQ(Quads(Batch::Pass::Solid), 2);
}

TEST_F(ViewTest, AnOwnMaterialTouchesNoOtherRendererAndOutlastsASwap) {
    Spawn("above");
    const Ref<Renderer> renderer = Place({0, 0, 0});
    const Material* normal = renderer->GetMaterial();
    const auto color = [&] { return glm::ivec3(Drawn(Batch::Pass::Ground).vertices.front().color); };

    renderer->OwnMaterial().SetColor("overlay", {0, 1, 0, 1});
    EXPECT_EQ(color(), glm::ivec3(0, 255, 0));
    // The shared material stays as it was.
    EXPECT_EQ(normal->overlay.a, 0);
    renderer->SetMaterial(Assets().Find<Material>("flash"));
    EXPECT_EQ(color(), glm::ivec3(255, 0, 0));
    renderer->SetMaterial(normal);
    // The renderer's own colour comes back with the material that it was set on.
    EXPECT_EQ(color(), glm::ivec3(0, 255, 0));

    renderer->OwnMaterial().SetFloat("gloss", 1);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("gloss")));
}

}  // namespace
}  // namespace Korvane
