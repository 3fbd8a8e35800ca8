#pragma once

#include <functional>

#include "framework/pool/PoolObject.h"

namespace Korvane {
class IMaterialReplaceData;
class Renderer;
}  // namespace Korvane

namespace Korvane::Runvale {

/// A pooled thing that a cell of the track holds.
class PatternContent : public PoolObject {
public:
    int StageIndex() const { return stageIndex; }
    /// Content placed before the run has started, or for another stage, is not activated.
    void SetStageIndex(int index);
    /// Whether the content's stage is the one being played.
    bool IsActivated() const { return activate; }

    /// Sets the content up for a placement and announces it.
    virtual void Initialize();
    void ChangeMaterial(const IMaterialReplaceData& data);
    /// `callback` runs once, when the content next returns to the pool.
    void OnDisposeOneshot(std::function<void()> callback) { onDisposeOneshot.push_back(std::move(callback)); }

protected:
    /// The kind's own set-up, for every placement.
    virtual void SubInitialize() {}
    void OnDisposeRoutine() override;

    /// Kinds with moving parts keep them under their first child.
    Ref<SceneObject> FindPart(std::string_view name) const;

    bool activate = false;

private:
    int stageIndex = 0;
    std::optional<std::vector<Ref<Renderer>>> rendererCache;  ///< Taken once, before any theme adds to the content.
    std::vector<std::function<void()>> onDisposeOneshot;
};

/// What a cell has at ground level.
class PatternTile : public PatternContent {
public:
    void Initialize() final;

protected:
    void SubInitialize() override;
};

/// Plain ground; or, with a `GroundCollider` that is not standable, a gap.
class StaticGround : public PatternTile {};

/// What stands on a cell.
class PatternProp : public PatternContent {
public:
    void Initialize() final;
};

}  // namespace Korvane::Runvale
