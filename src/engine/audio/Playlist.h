#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Korvane {

/// Starts its music when its object is created. The music belongs to the audio manager from then on: it outlasts the
/// object and the scene, until another playlist asks for different music.
class Playlist : public Component {
public:
    static void Describe(Fields<Playlist>& fields);

protected:
    void OnCreate() override;

private:
    const AudioClip* music = nullptr;
    float volume = 1;
    float crossFade = 0.8f;  ///< Seconds.
};

}  // namespace Korvane
