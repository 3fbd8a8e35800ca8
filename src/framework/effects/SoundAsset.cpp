#include "framework/effects/SoundAsset.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/SoundGroup.h"
#include "engine/scene/Services.h"

namespace Korvane {

void SoundAsset::Describe(Fields<SoundAsset>& fields) {
    fields.Require("soundGroup", &SoundAsset::soundGroup)
        .Bind("Play", &SoundAsset::Play)
        .Bind("Stop", &SoundAsset::Stop);
}

void SoundAsset::OnLoaded() {
    if (!Assets().Find<SoundGroup>(soundGroup)) throw InvalidData("there is no sound group '" + soundGroup + "'");
}

SoundHandle SoundAsset::GetPlayResult(float volume) const {
    AudioManager* audio = FindService<AudioManager>();
    return audio ? audio->Play(soundGroup, volume) : SoundHandle();
}

void SoundAsset::Stop() const {
    if (AudioManager* audio = FindService<AudioManager>()) audio->StopGroup(soundGroup);
}

Routine SoundAsset::Fade(float duration) const {
    const SoundHandle sound = GetPlayResult(0);
    if (!sound) co_return;
    const float half = duration / 2;
    sound.FadeTo(1, half);
    co_await Seconds(half);
    if (!sound.IsPlaying()) co_return;
    sound.FadeOut(half);
    co_await Seconds(half);
}

}  // namespace Korvane
