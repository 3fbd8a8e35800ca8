/*
 * Builds the game for a test and steps it until a condition holds. Seed, locale and overrides are
 * read when the game is launched, so they have to be set before; the data folder outlives the
 * game, which makes a second launch a restart.
 */
#include "play/GameTest.h"

#include "framework/scenes/SceneLoader.h"
#include "messages/AppMessages.h"

namespace Korvane::Runvale {
namespace {

// Loaded once and shared by the tests in this process.
const Documents& RealAssets() {
    static const Documents assets = Documents::FromFolder(Application::AssetsFolder());
    return assets;
}

}  // namespace

void GameTest::Override(const std::string& yaml) {
    // The first override copies the shared assets, and later ones add to that copy.
    if (!changedAssets) changedAssets = RealAssets();
    changedAssets->Override("test.yaml", yaml);
}

void GameTest::Launch() {
    game.emplace(changedAssets ? *changedAssets : RealAssets(),
                 ApplicationOptions{.world = {.seed = seed, .calendar = [this] { return now; }},
                                    .device = {.dataFolder = dataFolder.Path(), .localeName = locale}});
}

void GameTest::Start() {
    Launch();
    ASSERT_TRUE(StepUntil([] { return Sent("AppStartRequest") > 0; }));
}

void GameTest::EnterGameScene() {
    Send(GameSceneLoadRequest{});
    FinishLoading();
}

bool GameTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // Counted in the game's clock. The condition is tested before the deadline, so success on the
    // last frame still counts.
    const double deadline = Time().realNow + seconds;
    while (!condition()) {
        if (Time().realNow >= deadline) return false;
        Step();
    }
    return true;
}

void GameTest::FinishLoading() {
    ASSERT_TRUE(StepUntil([] { return !SceneLoader::IsInitialized(); }));
}

int GameTest::Sent(const std::string& recordName) {
    // A name that was never sent gives 0, and so does a misspelt one.
    return static_cast<int>(Bus::Instance().SentCounts()[recordName]);
}

}  // namespace Korvane::Runvale
