/*
 * Gives tests a world that they fill from YAML text, populate from its templates and advance in
 * frames of fixed length.
 */
#include "support/WorldTest.h"

#include "engine/EngineTypes.h"

namespace Korvane {

WorldTest::WorldTest() : world(std::in_place) {
    RegisterEngineTypes(types);
}

void WorldTest::Load(const std::string& yaml) {
    Documents documents;
    documents.Add("test.yaml", yaml);
    world->LoadAssets(types, documents);
}

Ref<SceneObject> WorldTest::Spawn(std::string_view id) {
    return Instantiate(*Assets().FindTemplate(id));
}

void WorldTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) world->RunFrame(FrameSeconds);
}

void WorldTest::StepSeconds(float seconds) {
    // Rounds to whole frames, so the time that passes can differ slightly.
    Step(RoundToInt(seconds / FrameSeconds));
}

}  // namespace Korvane
