/*
 * Repeats an action on a character: a flourish that may bring a sound, a sound alone, or a
 * flourish with a shot. The base class counts frame time and calls the subclass's Play when the
 * interval has passed. Initialize has to come before the first Play, because it sets both the
 * interval and the `data` pointer that Play reads.
 */
#include "gameplay/themes/ModelActions.h"

#include "framework/effects/SoundAsset.h"
#include "gameplay/characters/AnimatorPlayData.h"
#include "gameplay/characters/CharacterController.h"
#include "gameplay/themes/SoundRandomPlayData.h"
#include "gameplay/themes/ThemeActions.h"

namespace Korvane::Runvale {
namespace {

constexpr int FlourishLayer = 1;

void PlayByChance(const SoundRandomPlayData& sounds) {
    if (const SoundAsset* sound = sounds.GetRandomData(true)) sound->Play();
}

}  // namespace

void PlayActionOnModel::SetInterval(float seconds) {
    interval = seconds;
    intervalDelta = 0;
}

void PlayActionOnModel::OnCreate() {
    controller = Owner().Find<CharacterController>();
}

void PlayActionOnModel::OnFrame() {
    // Time spent deactivated does not count, but what was counted before is kept.
    if (!controller || !controller->IsActivated()) return;
    // The count is tested before it grows: with an interval of 1 and frames of 0.4 s it goes 0.4,
    // 0.8, 1.2, and the fourth frame plays.
    if (intervalDelta < interval) {
        intervalDelta += Time().delta;
    } else {
        Play();
        intervalDelta = 0;
    }
}

bool PlayActionOnModel::PlayFlourish(const AnimatorRandomPlayData& animations) const {
    const AnimatorPlayData* pick = animations.GetRandomData(true);
    if (pick) controller->Model()->SetParam(pick->param, FlourishLayer);
    return pick != nullptr;
}

void PlayAnimationOnModel::Initialize(const RequestAttachPlayAnimation& action) {
    SetInterval(action.animatorData->interval);
    data = &action;
}

void PlayAnimationOnModel::Play() {
    if (PlayFlourish(*data->animatorData) && data->soundData) PlayByChance(*data->soundData);
}

void PlaySoundOnModel::Initialize(const SoundRandomPlayData& sounds) {
    SetInterval(sounds.interval);
    data = &sounds;
}

void PlaySoundOnModel::Play() {
    PlayByChance(*data);
}

void FireOnModel::Initialize(const RequestAttachPlayFire& action) {
    SetInterval(action.interval);
    data = &action;
}

void FireOnModel::Play() {
    // A lost roll skips the shot as well, and the next try comes a full interval later.
    if (PlayFlourish(*data->animatorData))
        controller->Model()->Fire(*data->bulletData, data->fireDelay, data->duration);
}

}  // namespace Korvane::Runvale
