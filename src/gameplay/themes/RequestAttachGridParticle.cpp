/*
 * Hangs a particle on a random share of the tiles and props that pass the filters. `mode` picks
 * the event to subscribe to; its handler tests the tags and, for tiles, the ground and the props
 * in the cell, and then leaves the roll to Dice. The callbacks hold `this`, so the action must
 * outlive its subscription.
 */
#include "gameplay/themes/RequestAttachGridParticle.h"

#include "engine/core/Random.h"
#include "gameplay/session/GameManager.h"
#include "gameplay/themes/ThemeActions.h"
#include "gameplay/track/GroundCollider.h"
#include "gameplay/track/PatternGrid.h"
#include "messages/TrackMessages.h"

namespace Korvane::Runvale {
namespace {

bool IsWalkable(const SceneObject& tile) {
    // A tile without a GroundCollider counts as not walkable.
    const Ref<GroundCollider> ground = tile.FindInChildren<GroundCollider>();
    return ground && ground->IsStandable();
}

bool SharesCellWithProp(const SceneObject& tile) {
    const Ref<PatternGrid> cell = tile.FindInParents<PatternGrid>();
    // A tile outside any PatternGrid shares its cell with nothing, so it passes the filter.
    return cell && cell->Owner().FindInChildren<PatternProp>();
}

}  // namespace

void RequestAttachGridParticle::Describe(Fields<RequestAttachGridParticle>& fields) {
    fields.Inherit<UIAction>()
        .Require("particlePrefabs", &RequestAttachGridParticle::particlePrefabs)
        .Add("mode", &RequestAttachGridParticle::mode)
        .Add("chance", &RequestAttachGridParticle::chance)
        .Add("propTagWhitelist", &RequestAttachGridParticle::propTagWhitelist)
        .Add("propTagBlacklist", &RequestAttachGridParticle::propTagBlacklist)
        .Add("tileTagWhitelist", &RequestAttachGridParticle::tileTagWhitelist)
        .Add("tileTagBlacklist", &RequestAttachGridParticle::tileTagBlacklist)
        .Add("onlyWalkableTiles", &RequestAttachGridParticle::onlyWalkableTiles)
        .Add("onlyNonPropTiles", &RequestAttachGridParticle::onlyNonPropTiles);
}

void RequestAttachGridParticle::Execute() const {
    if (!GameManager::IsInitialized()) return;
    GameManager& session = *GameManager::i();
    switch (mode) {
        case Mode::PropsAndTiles:
            return session.SubscribeThemeEvent(
                [this](const PatternContentInitializeData& data) { return OnContent(data.content); });
        case Mode::Props:
            return session.SubscribeThemeEvent(
                [this](const PatternPropInitializeData& data) { return OnProp(*data.prop); });
        case Mode::Tiles:
            return session.SubscribeThemeEvent(
                [this](const PatternTileInitializeData& data) { return OnTile(*data.tile); });
    }
}

bool RequestAttachGridParticle::OnContent(Ref<PatternContent> content) const {
    // Tiles go through the same test as in the mode `Tiles`. Content that is neither a tile nor a
    // prop ends in false.
    if (const Ref<PatternTile> tile = content.As<PatternTile>()) return OnTile(*tile);
    const Ref<PatternProp> prop = content.As<PatternProp>();
    // The blacklist is final here: a prop with tags from both lists is turned away before OnProp
    // can look at the whitelist.
    return prop && !prop->Owner().HasAnyTag(propTagBlacklist) && OnProp(*prop);
}

bool RequestAttachGridParticle::OnTile(PatternTile& tile) const {
    const SceneObject& object = tile.Owner();
    // The whitelist matters only to a blacklisted tile. One with no tag from either list passes.
    if (object.HasAnyTag(tileTagBlacklist) && !object.HasAnyTag(tileTagWhitelist)) return false;
    if (onlyWalkableTiles && !IsWalkable(object)) return false;
    if (onlyNonPropTiles && SharesCellWithProp(object)) return false;
    Dice(tile);
    // True even if the roll was lost, since it reports the filters and not the particle.
    return true;
}

bool RequestAttachGridParticle::OnProp(PatternProp& prop) const {
    if (prop.Owner().HasAnyTag(propTagBlacklist) && !prop.Owner().HasAnyTag(propTagWhitelist)) return false;
    Dice(prop);
    return true;
}

void RequestAttachGridParticle::Dice(PatternContent& content) const {
    // With a chance of 0.1, a roll of 0.35 stops here and a roll of 0.07 goes on.
    if (Rng().Value() > chance) return;
    const Ref<SceneObject> particle = AttachParticle(*Rng().Pick(particlePrefabs), content.Owner());
    particle->SetLocalScale(Vec3(1));
    // Ties the particle to this placement, so that none is left behind when the content is
    // disposed of. It may be gone already by then, hence the check.
    content.OnDisposeOneshot([particle] {
        if (particle) particle->Destroy();
    });
}

}  // namespace Korvane::Runvale
