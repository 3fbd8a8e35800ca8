/*
 * Hands the framework's components and data assets to the type registry, grouped roughly by area.
 * Only types are passed, as template arguments, and no state is kept here. A further class that
 * asset files should name needs its header above and its own place in one of the calls below.
 */
#include "framework/FrameworkTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/actions/ApplicationQuit.h"
#include "framework/animation/AnimatorParamData.h"
#include "framework/animation/AnimatorStateData.h"
#include "framework/animation/PlayRandomAnimation.h"
#include "framework/animation/Translators.h"
#include "framework/effects/FXPlayData.h"
#include "framework/effects/SoundAsset.h"
#include "framework/effects/SpawnParticleByTrigger.h"
#include "framework/effects/TimedParticle.h"
#include "framework/effects/UISoundPlayer.h"
#include "framework/effects/UITimedParticle.h"
#include "framework/lighting/MainCamera.h"
#include "framework/lighting/MainLight.h"
#include "framework/pool/ObjectPool.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenFader.h"
#include "framework/scenes/_APP.h"
#include "framework/settings/LanguageManager.h"
#include "framework/settings/SettingsLoader.h"
#include "framework/settings/SoundManager.h"
#include "framework/stores/SaveStore.h"
#include "framework/tables/WeightedValueTable.h"
#include "framework/utilities/ActivateRandomChildren.h"
#include "framework/utilities/DoDestroyThis.h"
#include "framework/utilities/DontDestroyThis.h"
#include "framework/utilities/InvokeOnLocale.h"
#include "framework/utilities/InvokeZentorEvent.h"
#include "framework/utilities/OrderChildren.h"
#include "framework/utilities/TimedDestroy.h"

namespace Korvane {

// Has to run before assets that name these types are read. Names are looked up in `Runvale` as
// well as in `Korvane`.
void RegisterFrameworkTypes(TypeRegistry& types) {
    using namespace Runvale;
    // `UIBinaryAction` arrives with the header of `ApplicationQuit`, which includes `UIAction.h`.
    // `UIAction` itself is not listed: it is abstract, so no object of it can exist.
    types.Add<ApplicationQuit, UIBinaryAction, ObjectPool, WeightedFloatTable, SaveSalts>();
    types.Add<_APP, SceneLoader, SceneManager, LoadScene, RequestLoadScene, ScreenFader, SplashScreen>();
    types.Add<GameSettings, SettingsLoader, LanguageManager, SoundManager>();
    types.Add<SoundAsset, UISoundPlayer, FXPlayData, TimedParticle, UITimedParticle, SpawnParticleByTrigger>();
    types.Add<MainCamera, MainLight>();
    // Data assets such as `AnimatorParamData` and components such as `PlayRandomAnimation` go
    // through the same call.
    types.Add<AnimatorParamData, AnimatorStateData, PlayRandomAnimation, TranslateColor, TranslateScale>();
    types.Add<DontDestroyThis, DoDestroyThis, TimedDestroy, ActivateRandomChildren, OrderChildren>();
    types.Add<InvokeOnLocale, InvokeZentorEvent>();
}

}  // namespace Korvane
