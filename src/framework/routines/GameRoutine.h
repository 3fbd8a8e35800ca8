#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Routine.h"

namespace Korvane {

/// An authored reaction to one kind of record. All state of a run lives in the routine that `Run` returns, so one
/// asset can be running any number of times at once.
template <class TRoutineData>
class GameRoutine : public Asset {
public:
    /// The caller starts the result on itself.
    virtual Routine Run(TRoutineData data) const = 0;
};

}  // namespace Korvane
