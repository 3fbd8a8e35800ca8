#pragma once

#include "framework/actions/UIAction.h"
#include "messages/Forward.h"

namespace Korvane::Runvale {

/// A theme action that hangs a particle on some of the tiles or props, for as long as they stay placed.
class RequestAttachGridParticle : public UIAction {
public:
    enum class Mode { PropsAndTiles, Props, Tiles };

    static void Describe(Fields<RequestAttachGridParticle>& fields);
    void Execute() const override;

private:
    // Each says whether the content qualified for the dice.
    bool OnContent(Ref<PatternContent> content) const;
    bool OnTile(PatternTile& tile) const;
    bool OnProp(PatternProp& prop) const;
    void Dice(PatternContent& content) const;

    std::vector<Ref<SceneObject>> particlePrefabs;
    Mode mode = Mode::PropsAndTiles;
    float chance = 0.1f;
    // A whitelist only makes exceptions to its blacklist; for props, only in the mode `Props`.
    std::vector<std::string> propTagWhitelist;
    std::vector<std::string> propTagBlacklist;
    std::vector<std::string> tileTagWhitelist;
    std::vector<std::string> tileTagBlacklist;
    bool onlyWalkableTiles = true;
    bool onlyNonPropTiles = true;  ///< A cell's prop is placed after its tile, so only one built into the cell counts.
};

}  // namespace Korvane::Runvale
