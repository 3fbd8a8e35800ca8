#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/LogCapture.h"

namespace Korvane {

/// A fresh world on a simulated clock, with the engine's types registered.
class WorldTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.f / 60;

    WorldTest();

    /// Loads the documents in `yaml` as the file "test.yaml". Add the types they name to `types` first.
    void Load(const std::string& yaml);
    /// A copy of a loaded template.
    Ref<SceneObject> Spawn(std::string_view id);
    void Step(int frames = 1);
    void StepSeconds(float seconds);

    LogCapture log;
    TypeRegistry types;
    std::optional<World> world;
};

}  // namespace Korvane
