#pragma once

#include "engine/scene/Component.h"

namespace Korvane {
class Label;
}

namespace Korvane::Runvale {

/// Keeps a character's name, in the current language, in the first label on or below its object.
class CharacterLabel : public Component {
public:
    static void Describe(Fields<CharacterLabel>& fields);

private:
    void OnFirstFrame() override;
    void OnFrame() override { Refresh(); }
    void Refresh();

    std::string textFormat = "Get: {0}";
    bool isPickLabel = false;  ///< Name the character drawn last, not the one being played.

    Ref<Label> textScript;
};

}  // namespace Korvane::Runvale
