/*
 * Fills the engine's share of a type registry and keeps no state of its own. The caller owns the
 * registry: `Application::Types` calls this first, then the functions of the platform, framework,
 * gameplay, UI and services, and the world loads its assets with the result.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/SoundGroup.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Renderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/text/Phrases.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PageScroller.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetGroup.h"

namespace Korvane {

void RegisterEngineTypes(TypeRegistry& types) {
    // A new component or data asset of the engine has to be added to one of these lists before
    // asset files can name it.
    types.Add<AnimationGraph, Animator, ParticleSystem>();
    types.Add<Body, BoxCollider, BoxCollider2D>();
    types.Add<AudioClip, Instrument, SoundGroup, AudioListener, AudioSource, Playlist>();
    types.Add<Camera, Light, Material, Model, Palette, Renderer>();
    types.Add<Phrases, Sprite, Canvas, Rect, WidgetGroup, Image, RawImage, Label, Button, Toggle, Slider,
              PageScroller>();
}

}  // namespace Korvane
