/*
 * Builds the game in one constructor: the devices and the audio manager are provided first, then
 * the world's shared state is filled in, and only then are the assets loaded and the start scene
 * readied. The saved language is restored before the assets load, and later choices go back to the
 * same preferences.
 */
#include "app/Application.h"

#include "engine/EngineTypes.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "framework/FrameworkTypes.h"
#include "framework/stores/SaveStore.h"
#include "gameplay/GameplayTypes.h"
#include "platform/PlatformTypes.h"
#include "services/ServiceTypes.h"
#include "services/gameservices/PlatformManager.h"
#include "ui/UiTypes.h"

namespace Korvane::Runvale {
namespace {

constexpr int StartScene = 0;
constexpr std::string_view LanguageKey = "Language";

void TellPlatformManager(const std::filesystem::path& saveFile) {
    // Without an initialized manager the path is dropped here, not kept for later.
    if (PlatformManager::IsInitialized()) PlatformManager::i()->SetSaveFilePath(saveFile);
}

}  // namespace

Application::Application(const Documents& assets, ApplicationOptions options)
    : devices(std::move(options.device)), audio(options.audioDevice), world(std::move(options.world)) {
    devices.ProvideTo(world);
    ProvideService<AudioManager>(audio);
    WorldState<Screen>() = options.screen;
    WorldState<SaveFileListener>().onSelected = TellPlatformManager;
    KeepLanguageBetweenStarts();

    world.LoadAssets(Types(), assets);
    LoadSceneAsync(StartScene);
    world.Graph().AdvanceLoads();  // Readies the scene, so that the first frame is not an empty one.
}

const TypeRegistry& Application::Types() {
    static const TypeRegistry registered = [] {
        TypeRegistry types;
        RegisterEngineTypes(types);
        RegisterPlatformTypes(types);
        RegisterFrameworkTypes(types);
        RegisterGameplayTypes(types);
        RegisterUiTypes(types);
        RegisterServiceTypes(types);
        return types;
    }();
    return registered;
}

std::filesystem::path Application::AssetsFolder() {
    std::error_code unknown;
    // With an error code, a failed read gives an empty path instead of an exception.
    const auto beside = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path() / "assets";
    return std::filesystem::is_directory(beside, unknown) ? beside : RUNVALE_ASSETS;
}

void Application::KeepLanguageBetweenStarts() {
    Localization& localization = WorldState<Localization>();
    // The present language is the fallback when none is saved. Loading comes before the listener
    // is attached.
    localization.SetCurrentLanguage(devices.preferences.Load(LanguageKey, localization.CurrentLanguage()));
    // The listener uses `devices`, which is declared before `world` and so is destroyed after it.
    localization.OnLanguageSet([this](const std::string& name) { devices.preferences.Save(LanguageKey, name); });
}

}  // namespace Korvane::Runvale
