#pragma once

#include "engine/scene/Component.h"

namespace Korvane::Runvale {

/// A developer's shortcuts, as plain buttons over the game. It shows nothing unless its scene sets `active`.
class Debugger : public Component {
public:
    static void Describe(Fields<Debugger>& fields);

private:
    void OnFrame() override;

    void AddGold() const;
    void CollectAll() const;

    bool active = false;
};

}  // namespace Korvane::Runvale
