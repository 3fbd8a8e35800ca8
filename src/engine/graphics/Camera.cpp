/*
 * Maps world space to the picture and keeps the enabled cameras sorted by drawing order.
 * HalfExtent fits the authored least view to the target's shape, and both WorldToViewport and
 * ViewProjection build on it, so that they agree on what is seen. OnEnable and OnDisable maintain
 * the list that All and Main read.
 */
#include "engine/graphics/Camera.h"

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/Screen.h"

namespace Korvane {

namespace {

constexpr float WidestAngle = 170;

struct LiveCameras : std::vector<Ref<Camera>> {};

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("projection", &Camera::projection)
        .Add("width", &Camera::width)
        .Add("height", &Camera::height)
        .Add("nearClip", &Camera::nearClip)
        .Add("farClip", &Camera::farClip)
        .Add("backgroundColor", &Camera::backgroundColor)
        .Add("clearsBackground", &Camera::clearsBackground)
        .Add("order", &Camera::order)
        .Add("layers", &Camera::layers)
        .Add("groundHeight", &Camera::groundHeight);
}

const std::vector<Ref<Camera>>& Camera::All() {
    return WorldState<LiveCameras>();
}

Ref<Camera> Camera::Main() {
    const auto found = std::ranges::find_if(All(), [](Ref<Camera> camera) { return !camera->target; });
    return found == All().end() ? nullptr : *found;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    // Avoids dividing by a depth of 0. Points behind a perspective camera still get a position,
    // but mirrored; their negative z tells them apart.
    if (!IsOrthographic() && seen.z == 0) return Vec3(0);
    const Vec2 half = HalfExtent() * (IsOrthographic() ? 1 : seen.z);
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Mat4 Camera::ViewProjection() const {
    // A frustum is given by its size at the near plane, so the extent at distance 1 is scaled by
    // nearClip.
    const Vec2 half = HalfExtent() * (IsOrthographic() ? 1 : nearClip);
    const Mat4 lens = IsOrthographic() ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                       : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return glm::translate(lens * glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2(target->width, target->height) : WorldState<Screen>().Size();
}

void Camera::SetView(float leastWidth, float leastHeight) {
    width = leastWidth;
    height = leastHeight;
}

void Camera::OnLoaded() {
    if (width < 0 || height <= 0) throw InvalidData("a camera needs a positive height and no negative width");
    if (farClip <= nearClip) throw InvalidData("farClip must lie beyond nearClip");
    if (!IsOrthographic() && (nearClip <= 0 || std::max(width, height) > WidestAngle)) {
        throw InvalidData(fmt::format("perspective needs a positive nearClip and at most {} degrees", WidestAngle));
    }
}

void Camera::OnEnable() {
    LiveCameras& cameras = WorldState<LiveCameras>();
    // A camera goes behind those of equal order: among 0 0 1, a new 0 comes third.
    cameras.emplace(std::ranges::upper_bound(cameras, order, {}, [](Ref<Camera> other) { return other->order; }), this);
}

void Camera::OnDisable() {
    // The reference must leave the list before the camera is gone, since Main and OnEnable follow
    // the references there, and a missing target ends the program.
    std::erase(WorldState<LiveCameras>(), Ref<Camera>(this));
}

Vec2 Camera::HalfExtent() const {
    const Vec2 half = Vec2(width, height) * 0.5f;
    const Vec2 least = IsOrthographic() ? half : glm::tan(glm::radians(half));
    const Vec2 pixels = PixelSize();
    // The larger ratio wins, so both minimums are met: half sizes of 20 and 20 on 1600 by 800
    // pixels give max(0.0125, 0.025), hence 40 by 20.
    return pixels * std::max(least.x / pixels.x, least.y / pixels.y);
}

}  // namespace Korvane
