#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace Korvane {

/// Takes one property of its targets from one value to another, once each time it is enabled.
template <class TTarget, class TValue>
class TranslateThis : public Component {
public:
    static void Describe(Fields<TranslateThis>& fields) {
        fields.Add("duration", &TranslateThis::duration)
            .Add("from", &TranslateThis::from)
            .Add("to", &TranslateThis::to)
            .Add("curve", &TranslateThis::curve)
            .Add("targets", &TranslateThis::targets)
            .Bind("ResetTargets", &TranslateThis::ResetTargets);
    }
    void OnLoaded() override {
        if (duration <= 0) throw InvalidData("duration must be above 0");
    }

    void SetTargets(float t) {
        for (const Ref<TTarget>& target : targets) {
            if (target) SetTarget(*target, t);
        }
    }
    /// Back to `from`, whatever the curve begins with.
    void ResetTargets() {
        delta = 0;
        SetTargets(0);
    }

protected:
    virtual void SetTarget(TTarget& target, float t) = 0;
    TValue ValueAt(float t) const { return Lerp(from, to, t); }

    void OnEnable() override { ResetTargets(); }
    void OnDisable() override { ResetTargets(); }

private:
    void OnFrame() override {
        if (duration < delta) return;
        SetTargets(curve.Evaluate(delta / duration));
        delta += Time().delta;
    }

    float duration = 2;
    TValue from{};
    TValue to{};
    Curve curve{{{.time = 0}, 0}, {{.time = 1}, 1}};
    std::vector<Ref<TTarget>> targets;
    float delta = 0;
};

}  // namespace Korvane
