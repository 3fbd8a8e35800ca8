#pragma once

#include <memory>

#include "engine/assets/Asset.h"

namespace Korvane {

struct Recipe;

/// A sound or a piece of music, written as a recipe for the synthesiser (see docs/formats/sounds.md).
class AudioClip : public Asset {
public:
    static void Describe(Fields<AudioClip>& fields);

    /// In seconds; of one round for a loop. Known without synthesising anything.
    float Length() const;
    bool Loops() const;
    /// Never changes, and may be kept and read by other threads.
    const std::shared_ptr<const Recipe>& GetRecipe() const { return recipe; }

private:
    std::shared_ptr<const Recipe> recipe;
};

}  // namespace Korvane
