#include "framework/effects/UISoundPlayer.h"

namespace Korvane {

void UISoundPlayer::Describe(Fields<UISoundPlayer>& fields) {
    using WithClip = void (UISoundPlayer::*)(const AudioClip*);
    using Plain = void (UISoundPlayer::*)();
    fields.Inherit<AudioPlayer>()
        .Bind("Play", WithClip{&UISoundPlayer::Play})
        .Bind("StopClip", WithClip{&UISoundPlayer::Stop})
        .Bind("Stop", Plain{&UISoundPlayer::Stop});
}

void UISoundPlayer::Play(const AudioClip* clip, float volume, float pitch) {
    if (!source) return;
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->Play();
}

void UISoundPlayer::Stop(const AudioClip* clip) {
    if (source && source->Clip() == clip) source->Stop();
}

void UISoundPlayer::Stop() {
    if (source) source->Stop();
}

}  // namespace Korvane
