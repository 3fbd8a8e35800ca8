#include "framework/utilities/DontDestroyThis.h"

#include "engine/scene/Scenes.h"

namespace Korvane {

void DontDestroyThis::OnCreate() {
    buffer.emplace_back(this);
}

void DontDestroyThis::OnFirstFrame() {
    KeepAcrossLoads(Owner());
}

void DontDestroyThis::OnDestroy() {
    std::erase(buffer, Ref<DontDestroyThis>(this));
}

}  // namespace Korvane
