#pragma once

#include "engine/scene/Component.h"

namespace Korvane {

/// From its first frame on, the object survives scene loads.
class DontDestroyThis : public Component {
public:
    static int Count() { return static_cast<int>(buffer.size()); }
    /// The live instances, oldest first.
    static std::vector<Ref<DontDestroyThis>> GetBuffer() { return buffer; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    static inline std::vector<Ref<DontDestroyThis>> buffer;
};

}  // namespace Korvane
