/*
 * Vector, box and rotation helpers on top of GLM that give a defined result where the plain
 * formula would divide by zero or lose its direction. Lengths up to `Tiny` count as zero in
 * `Normalized`, and the rotations build on that. Angles are in degrees on the outside and in
 * radians within.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace Korvane {
namespace {

constexpr float Tiny = 1e-5f;

}  // namespace

// Boxes that merely touch do not overlap, so a point on a face is not contained either.
bool Bounds::Overlaps(const Bounds& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.z < other.max.z && other.min.z < max.z &&
           min.y < other.max.y && other.min.y < max.y;
}

bool Bounds::Contains(Vec3 point) const {
    return Overlaps({point, point});
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Absolute columns give the farthest reach on each axis. A half size of 1 turned by 45 degrees
    // about the vertical reaches 0.71 + 0.71 = 1.41 along x.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    // A quaternion and its negative are the same rotation. Flipping one when they point apart
    // takes the shorter way round.
    return glm::normalize(LerpUnclamped(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(t)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

float DistanceSquared(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vec3(0);
}

// The tolerance is absolute up to 1 and relative beyond: around 1000 it is 0.01.
bool Approximately(float a, float b) {
    return std::abs(a - b) <= Tiny * std::max({1.f, std::abs(a), std::abs(b)});
}

bool Approximately(Vec3 a, Vec3 b) {
    return DistanceSquared(a, b) < Tiny * Tiny;
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float step) {
    const float distance = Distance(current, target);
    // A step that would pass the target lands exactly on it. The test for 0 prevents a division by
    // zero when the step is negative.
    return distance <= step || distance == 0 ? target : current + (target - current) * (step / distance);
}

// `velocity` is both read and written, so the caller must keep it from one call to the next.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float delta) {
    if (delta <= 0) return current;
    // The exact solution of x'' = -2 w x' - w^2 x, so that long frames are as stable as short ones.
    const float omega = 2 / std::max(smoothTime, Tiny);
    const Vec3 offset = current - target;
    const Vec3 slope = velocity + omega * offset;
    const float decay = std::exp(-omega * delta);
    velocity = (velocity - omega * delta * slope) * decay;
    return target + (offset + slope * delta) * decay;
}

Quat Euler(Vec3 degrees) {
    // Applied from right to left: roll first, then pitch, then yaw. `EulerAngles` takes them apart
    // in the same order.
    return Yaw(degrees.y) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    // `level` is never negative, so pitch stays within 90 degrees either way.
    const float pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll turn about the same axis; all of that turn is called yaw.
    constexpr float Upright = 1e-3f;
    if (level < Upright) return glm::degrees(Vec3(pitch, std::atan2(-m[0].z, m[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat Yaw(float degrees) {
    return AngleAxis(degrees, Axis::Up);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` was zero or parallel to `forward`. The replacement is an axis that `forward` is not
    // close to, so this cross product cannot vanish.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? Axis::Forward : Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    if (Normalized(from) == Vec3(0) || Normalized(to) == Vec3(0)) return 0;
    const Vec3 normal = glm::cross(from, to);
    // Unlike an arc cosine, this stays precise near 0 and 180 degrees.
    const float angle = glm::degrees(std::atan2(glm::length(normal), glm::dot(from, to)));
    // Opposite vectors have no normal, so they give +180.
    return glm::dot(normal, axis) < 0 ? -angle : angle;
}

}  // namespace Korvane
