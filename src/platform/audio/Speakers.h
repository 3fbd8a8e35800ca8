#pragma once

#include <memory>

#include "platform/audio/Mixer.h"

namespace Korvane {

/// The computer's sound output. There can be one at a time.
class Speakers {
public:
    /// Null, after a warning, where there is no output to open.
    static std::unique_ptr<Speakers> Open();
    ~Speakers();

    IAudioDevice& Device() { return mixer; }
    /// Has the clips synthesised in the background, short ones first, so that they are ready when they are played.
    void Prepare(std::vector<AudioClip*> wanted);

private:
    Speakers();

    ClipCache clips;
    Mixer mixer{clips};
};

}  // namespace Korvane
