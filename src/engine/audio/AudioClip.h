#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/audio/synth/InstrumentPart.h"

namespace Korvane {

/// A sound or a piece of music, written as a recipe for the synthesiser (see docs/formats/sounds.md).
class AudioClip : public Asset {
public:
    static void Describe(Fields<AudioClip>& fields);
    void OnLoaded() override;

    /// In seconds; of one round for a loop. Known without synthesising anything.
    float Length() const { return recipe->length; }
    bool Loops() const { return loop; }
    /// Never changes, and may be kept and read by other threads.
    const std::shared_ptr<const Recipe>& GetRecipe() const { return recipe; }

private:
    void Check() const;

    std::vector<Tone> layers;
    std::vector<InstrumentPart> parts;
    float tempo = 120;  ///< Beats a minute, four to the bar.
    float swing = 0;
    bool loop = false;
    float level = -20;
    float room = 0;
    std::shared_ptr<const Recipe> recipe;
};

}  // namespace Korvane
