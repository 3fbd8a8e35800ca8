#pragma once

#include "engine/scene/Component.h"

namespace Korvane::Runvale {

/// A short text that lives for as long as its animation. Its label and its animator may be on children.
class UIFloatingText : public Component {
public:
    static void Describe(Fields<UIFloatingText>& fields);

    void Initialize(std::string_view text);

private:
    void OnFirstFrame() override;

    std::string textFormat = "{0}";
};

}  // namespace Korvane::Runvale
