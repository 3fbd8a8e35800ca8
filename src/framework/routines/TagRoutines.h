#pragma once

#include <string>
#include <vector>

#include "framework/routines/GameRoutine.h"
#include "messages/IGameObjectData.h"

namespace Korvane {

/// Does its work once for each entry of `validTags` that names the tag of the record's target.
template <IGameObjectData TRoutineData>
class TagValidationRoutine : public GameRoutine<TRoutineData> {
public:
    static void Describe(Fields<TagValidationRoutine>& fields) {
        fields.Add("validTags", &TagValidationRoutine::validTags);
    }

    Routine Run(TRoutineData data) const final {
        for (const std::string& tag : validTags) {
            const Ref<SceneObject> target = data.TargetGameObject();
            if (!target) break;
            if (target->HasTag(tag)) co_await SubRoutine(data);
        }
    }

protected:
    virtual Routine SubRoutine(TRoutineData data) const = 0;

private:
    std::vector<std::string> validTags;
};

/// Offers a record to each of its `routings` in turn, each running to its end before the next begins.
template <IGameObjectData TRoutineData, std::derived_from<TagValidationRoutine<TRoutineData>> TValidationRoutine>
class TagRoutingRoutine : public GameRoutine<TRoutineData> {
public:
    static void Describe(Fields<TagRoutingRoutine>& fields) { fields.Add("routings", &TagRoutingRoutine::routings); }

    Routine Run(TRoutineData data) const final {
        for (const TValidationRoutine* routing : routings) co_await routing->Run(data);
    }

private:
    std::vector<const TValidationRoutine*> routings;
};

}  // namespace Korvane
