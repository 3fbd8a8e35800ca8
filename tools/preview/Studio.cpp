/*
 * Builds a showable copy of one asset, runs it to a moment, measures it and aims the camera at it.
 * The constructor sets up what the cells share: camera angle, floor, material override and light.
 * Show does the rest in a fixed order, since Frame needs bounds taken after Animate has posed the
 * subject. Assets must be loaded before a Studio is made, and the Options passed in must outlive
 * it, because it keeps a reference.
 */
#include "Studio.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace Korvane::Preview {

namespace {

constexpr float CameraYaw = 170;
constexpr float CameraDistance = 200;
constexpr float Margin = 1.25f;
constexpr Color Sky{0.56f, 0.8f, 0.93f};
/// Keeps the floor clear of faces that lie at the very foot of a model.
constexpr float FloorGap = 0.02f;
constexpr float FrameSeconds = 1.f / 60;
const Bounds RoomForParticles{{-5, 0, -5}, {5, 6, 5}};

// Hands back what it was given, so a lookup can be checked in the middle of an expression.
template <class Found>
Found Require(Found found, const std::string& id) {
    if (!found) throw std::runtime_error(fmt::format("nothing fitting is called \"{}\"", id));
    return found;
}

// Does nothing if the original has no T; otherwise adds one and fills it field by field from the
// type's description.
template <class T>
void CopyComponent(const SceneObject& original, SceneObject& copy) {
    const Ref<T> source = original.Find<T>();
    if (!source) return;
    Object& target = *copy.Add<T>();
    for (const auto& field : TypeOf<T>().fields) field->Copy(static_cast<const Object*>(source.Get()), &target);
}

}  // namespace

// The constructor finds the floor by the name on the Model line, so the two must change together.
const char* const Studio::Documents = R"(
Model: preview_floor
shapes:
  - c9d6c0  -4 -1 -4  4 1 4  repeat=3 step=4,0,4
  - c9d6c0  4 -1 -4  4 1 4  ring=2
  - bccab3  4 -1 0  4 1 4  ring=4
)";

Studio::Studio(const Options& chosen)
    : options(chosen), camera(CreateObject("Camera")->Add<Camera>()), floor(CreateObject("Floor")) {
    camera->SetBackgroundColor(Sky);
    camera->SetGroundHeight(0);
    camera->Owner().SetRotation(Euler({options.pitch, CameraYaw, 0}));
    floor->Add<Renderer>()->SetModel(Assets().Find<Model>("preview_floor"));
    floor->SetPosition(-Axis::Up * FloorGap);
    // Looked up once here, so a wrong id fails before any cell is drawn.
    if (!options.material.empty()) material = Require(Assets().Find<Material>(options.material), options.material);
    if (!options.light.empty()) Instantiate(*Require(Assets().FindTemplate(options.light), options.light));
}

std::string Studio::Show(const std::string& id, float yaw, float time) {
    if (subject) subject->SetActive(false);
    subject = CreateObject(id);
    // Stays inactive until it is turned, scaled and filled.
    subject->SetActive(false);
    subject->SetRotation(Yaw(yaw));
    if (const Ref<SceneObject> original = Assets().FindTemplate(id)) {
        // The template's own position and rotation are left out; yaw alone decides how the subject
        // is turned.
        subject->SetLocalScale(original->LocalScale());
        AddLooks(*original, *subject);
    } else {
        subject->Add<Renderer>()->SetModel(Require(Assets().Find<Model>(id), id));
    }

    subject->SetActive(true);
    Animate(time);

    std::optional<Bounds> all;
    int triangles = 0;
    for (const Ref<Renderer>& renderer : subject->FindAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled() || !renderer->GetModel()) continue;
        if (material) renderer->SetMaterials({material});
        // Bounds are taken in world space, so parts can be merged. Boxes from (-1, 0, -1) to (1,
        // 2, 1) and (0, 1, 0) to (3, 4, 1) give a size of 4 x 4 x 2.
        const Bounds bounds = renderer->GetModel()->LocalBounds().Transformed(renderer->Owner().Matrix());
        all = all ? Bounds{glm::min(all->min, bounds.min), glm::max(all->max, bounds.max)} : bounds;
        triangles += renderer->GetModel()->GetMesh().TriangleCount();
    }
    // With no model to measure, as for a template of particles alone, a fixed box is framed
    // instead.
    Frame(all.value_or(RoomForParticles));
    if (!all) return "no models";
    const Vec3 size = all->Size();
    return fmt::format("{:.1f} x {:.1f} x {:.1f}, {} triangles", size.x, size.y, size.z, triangles);
}

// A real copy would run the template's other components, and those need a game around them.
void Studio::AddLooks(const SceneObject& original, SceneObject& copy) {
    CopyComponent<Renderer>(original, copy);
    CopyComponent<Animator>(original, copy);
    CopyComponent<ParticleSystem>(original, copy);
    for (const Ref<SceneObject>& child : original.Children()) {
        const Ref<SceneObject> part = CreateObject(child->Name(), copy);
        // Copies the part's own flag, so parts switched off in the template stay off here.
        part->SetActive(child->IsActiveSelf());
        part->SetLocalPosition(child->LocalPosition());
        part->SetLocalRotation(child->LocalRotation());
        part->SetLocalScale(child->LocalScale());
        AddLooks(*child, *part);
    }
}

void Studio::Animate(float time) {
    for (const Ref<Animator>& animator : subject->FindAllInChildren<Animator>()) {
        // Animators without the chosen state are left as they are.
        if (animator->HasState(options.state)) animator->Play(options.state);
    }
    World::Current().RunFrame(0);
    // Time passes in steps of a sixtieth of a second: 0.5 seconds is 30 frames, and 0 adds none to
    // the one above.
    for (int frames = RoundToInt(time / FrameSeconds); frames > 0; --frames) World::Current().RunFrame(FrameSeconds);
    Animator::PoseDecorations();
}

void Studio::Frame(const Bounds& bounds) {
    // What reaches well below its origin is a tile, and stands on nothing.
    floor->SetActive(bounds.min.y > -DrawList::GroundTolerance);
    camera->SetGroundHeight(floor->IsActive() ? 0 : bounds.max.y);
    SceneObject& eye = camera->Owner();
    // The conjugate of a unit quaternion is its inverse, so this measures the box along the
    // camera's axes: x is width and y is height.
    const Vec3 seen = bounds.Transformed(glm::mat4_cast(glm::conjugate(eye.Rotation()))).Size();
    // A subject seen as 4 wide and 3 high gets max(4, 3) * 1.25 = 5 units each way, while a span
    // set in the options gives all cells one scale.
    const float span = options.span > 0 ? options.span : std::max(seen.x, seen.y) * Margin;
    camera->SetView(span, span);
    eye.SetPosition(bounds.Center() - eye.Forward() * CameraDistance);
}

}  // namespace Korvane::Preview
