#pragma once

#include "engine/graphics/Renderer.h"
#include "framework/animation/TranslateThis.h"

namespace Korvane {

/// Changes a colour of each renderer's own copy of its material.
class TranslateColor : public TranslateThis<Renderer, Color> {
public:
    static void Describe(Fields<TranslateColor>& fields) {
        fields.Inherit<TranslateThis>().Add("paramName", &TranslateColor::paramName);
    }

private:
    void SetTarget(Renderer& target, float t) override { target.OwnMaterial().SetColor(paramName, ValueAt(t)); }

    std::string paramName = "tint";
};

class TranslateScale : public TranslateThis<SceneObject, Vec3> {
    void SetTarget(SceneObject& target, float t) override { target.SetLocalScale(ValueAt(t)); }
};

}  // namespace Korvane
