#pragma once

#include <array>

#include "engine/graphics/Lighting.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Model.h"

namespace Korvane {

class Camera;

/// One model at one pose. What it points to must last until the frame has been drawn.
struct DrawItem {
    const Model* model = nullptr;
    Mat4 matrix{1};
    std::array<const Surface*, MaterialSlots> surfaces{};
    Color tint;  ///< On top of the surfaces' own.
    bool castsShadow = false;
};

/// What one camera sees in this frame.
class DrawList {
public:
    /// Ground is what lies level within this distance of the camera's ground height. Nothing lower casts a shadow.
    static constexpr float GroundTolerance = 0.3f;

    struct View {
        Mat4 viewProjection{1};
        /// The camera's position with a w of 1 or, for an orthographic one, the direction towards it with a w of 0.
        Vec4 eye;
        Quat rotation = NoRotation;  ///< The camera's, for things that turn to face it.
        float groundHeight = 0;
        Lighting lighting;
    };

    struct Entry {
        DrawItem item;
        float depth;
        bool inView;
        bool shadowInView;
    };

    /// Starts afresh with what all live drawables show to `camera`.
    void Collect(const Camera& camera);

    /// Keeps the item if it or its shadow may be in view.
    void Add(const DrawItem& item);
    /// For particles and the like: one surface for all slots, and no shadow.
    void Add(const Model& model, const Mat4& matrix, const Surface& surface, Color tint);

    const View& GetView() const { return view; }
    const std::vector<Entry>& Entries() const { return entries; }

private:
    bool Sees(Vec3 center, Vec3 extent) const;

    View view;
    std::array<Vec4, 6> planes;  ///< Around what is seen, facing inwards.
    Vec3 shadowSlope;
    std::vector<Entry> entries;
};

}  // namespace Korvane
