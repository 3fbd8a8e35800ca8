#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

// Space is left-handed with y up and +z forward. Angles are in degrees; a positive yaw is clockwise seen from above.
namespace Korvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr Quat NoRotation{1, 0, 0, 0};

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// Channels from 0 to 1, not premultiplied. Authored as "#rrggbb", "#rrggbbaa" or a list of channels.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    friend bool operator==(const Color&, const Color&) = default;
    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend Color operator*(Color x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// Boxes that merely touch do not overlap.
    bool Overlaps(const Bounds& other) const;
    bool Contains(Vec3 point) const;
    /// The smallest axis-aligned box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

/// Interpolates numbers, vectors and colours; `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Both take the shorter way round and clamp `t`; only `Slerp` turns at an even pace.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

float Distance(Vec3 a, Vec3 b);
float DistanceSquared(Vec3 a, Vec3 b);
/// The zero vector stays zero.
Vec3 Normalized(Vec3 vector);
bool Approximately(float a, float b);
bool Approximately(Vec3 a, Vec3 b);
/// A half goes to the even neighbour.
int RoundToInt(float value);

/// At most `step` nearer to `target`, and never past it.
Vec3 MoveTowards(Vec3 current, Vec3 target, float step);

/// One step of a critically damped spring that gets most of the way in `smoothTime`. The caller keeps `velocity`.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float delta);

/// Applies z, then x, then y.
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);
Quat Yaw(float degrees);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z to `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// The turn about `axis` from one direction to the other, in [-180, 180]; 0 when either is zero.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

}  // namespace Korvane
