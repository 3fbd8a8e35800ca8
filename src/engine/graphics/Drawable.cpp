#include "engine/graphics/Drawable.h"

#include "engine/scene/Services.h"

namespace Korvane {

namespace {

/// Plain pointers are safe here: every component is disabled before it goes.
struct LiveDrawables : std::vector<Drawable*> {};

}  // namespace

const std::vector<Drawable*>& Drawable::All() {
    return WorldState<LiveDrawables>();
}

void Drawable::OnEnable() {
    LiveDrawables& all = WorldState<LiveDrawables>();
    place = all.size();
    all.push_back(this);
}

void Drawable::OnDisable() {
    LiveDrawables& all = WorldState<LiveDrawables>();
    all[place] = all.back();
    all[place]->place = place;
    all.pop_back();
}

}  // namespace Korvane
