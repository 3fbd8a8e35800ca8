#pragma once

#include <memory>

#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Component.h"

namespace Korvane {

enum class Projection { Orthographic, Perspective };

/// Looks along its object's forward axis and draws onto the screen or into a texture.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The live cameras in the order in which they draw: by `order`, then the one enabled first.
    static const std::vector<Ref<Camera>>& All();
    /// The first of them that draws onto the screen; false while there is none.
    static Ref<Camera> Main();

    /// From (0, 0) at the bottom left to (1, 1) at the top right; z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    /// The same in pixels.
    Vec3 WorldToScreen(Vec3 point) const;
    /// From world space to a cube that spans -1 to 1 across what is seen.
    Mat4 ViewProjection() const;
    Vec2 PixelSize() const;

    bool IsOrthographic() const { return projection == Projection::Orthographic; }
    /// The least that is seen, in world units or, in perspective, in degrees. The picture's shape adds to one of them.
    void SetView(float leastWidth, float leastHeight);

    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }
    /// Otherwise it draws over what earlier cameras have drawn.
    bool ClearsBackground() const { return clearsBackground; }
    LayerMask Layers() const { return layers; }
    /// Level faces at about this height are the ground, on which shadows fall.
    float GroundHeight() const { return groundHeight; }
    void SetGroundHeight(float value) { groundHeight = value; }

    /// Null for the screen.
    const std::shared_ptr<RenderTexture>& Target() const { return target; }
    void SetTarget(std::shared_ptr<RenderTexture> value) { target = std::move(value); }

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the view's size; in perspective, at a distance of 1.
    Vec2 HalfExtent() const;

    Projection projection = Projection::Orthographic;
    float width = 0;
    float height = 40;
    float nearClip = 0.3f;
    float farClip = 500;
    Color backgroundColor{0, 0, 0, 1};
    bool clearsBackground = true;
    int order = 0;
    LayerMask layers = LayerMask::All();
    float groundHeight = 2;
    std::shared_ptr<RenderTexture> target;
};

}  // namespace Korvane
