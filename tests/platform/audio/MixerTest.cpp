/*
 * Mixes known tones into buffers and measures the samples, so the mixer is tested without a sound
 * device. Play waits until the clip is ready, since the tests count on the tone being there from
 * the first sample. Each call of Mix goes on where the last one ended, which makes the order and
 * length of the calls part of every test.
 */
#include "engine/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Speakers.h"
#include "support/Signal.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

/// Of the 400 Hz sine at -20 dB that both clips hold.
constexpr float TonePeak = 0.1414f;
// The steepest change between two samples of the tone, peak times 2 pi times frequency over rate.
// A larger step in the output is a click.
constexpr float ToneStep = TonePeak * 2 * Pi * 400 / Mixer::Rate;

class MixerTest : public WorldTest {
protected:
    MixerTest() {
        // The loop's release and attack add up to an unbroken tone.
        Load(R"(
AudioClip: beep
layers: [{pitch: 400, length: 1}]
---
AudioClip: drone
loop: true
tempo: 240
parts: [{instrument: {layers: [{pitch: 400, attack: 0.1, release: 0.1}]}, notes: x}]
)");
    }

    void Play(VoiceId voice, const char* id, VoiceSettings settings = {}) {
        const AudioClip& clip = *Assets().Find<AudioClip>(id);
        mixer.Play(voice, clip, settings);
        // Blocks for as long as the flag is false.
        clips.Get(clip).ready.wait(false);
    }

    std::vector<float> Mix(float seconds) {
        // Filled with 1 rather than 0, so samples that Mix fails to write show up as noise.
        std::vector<float> output(std::lround(seconds * Mixer::Rate), 1);
        mixer.Mix(output);
        return output;
    }

    ClipCache clips;
    Mixer mixer{clips};
};

TEST_F(MixerTest, PitchChangesFrequencyAndLength) {
    // Double pitch turns 400 Hz into 800 and one second into half a second, which the first Mix
    // uses up.
    Play(1, "beep", {.volume = 0.5f, .pitch = 2});
    const auto output = Mix(0.5f);
    EXPECT_NEAR(Signal::Frequency(output, Mixer::Rate), 800, 3);
    EXPECT_NEAR(Signal::Peak(output), TonePeak / 2, 0.002);
    // Skips a short tail before exact silence is demanded.
    Mix(0.02f);
    EXPECT_EQ(Signal::Peak(Mix(0.1f)), 0);
}

TEST_F(MixerTest, ALoopGoesRoundWithoutAClickOrAGap) {
    Play(1, "drone");
    const auto output = Mix(3.5f);
    EXPECT_LT(Signal::LargestStep(output), ToneStep * 1.05f);
    // A level of -20 dB is an RMS of 0.1; gaps would lower it.
    EXPECT_NEAR(Signal::Rms(output), 0.1, 0.001);
}

TEST_F(MixerTest, FadesTakeTheirTimeAndASuddenStopDoesNotClick) {
    Play(1, "drone", {.volume = 0});
    mixer.Fade(1, 1, 1);
    EXPECT_NEAR(Signal::Peak(Mix(0.5f)), TonePeak / 2, 0.002);
    // The total is now 1.500625 s, or 600.25 periods of 400 Hz. A quarter period is the crest,
    // where a sudden stop would make the largest jump.
    auto output = Mix(1.000625f);  // Ends on a crest.
    EXPECT_NEAR(output.back(), TonePeak, 0.005);

    mixer.Stop(1, 0);
    // Appended to the earlier samples, so the step across the joint is measured as well.
    std::ranges::copy(Mix(0.02f), std::back_inserter(output));
    EXPECT_LT(Signal::LargestStep(output), ToneStep * 1.05f);
    // A fade must not bring a stopped voice back.
    mixer.Fade(1, 1, 0);
    EXPECT_EQ(Signal::Peak(Mix(0.1f)), 0);
}

TEST_F(MixerTest, MutingSilencesOneBusWhileItsVoicesGoOn) {
    Play(1, "drone", {.bus = AudioBus::Music});
    mixer.SetMuted(AudioBus::Music, true);
    mixer.SetMuted(AudioBus::Effects, true);
    Play(2, "beep");
    Mix(0.01f);
    // Together with the 0.01 s before, this outlasts the one-second beep. It ran out while muted,
    // so unmuting its bus brings nothing back.
    EXPECT_EQ(Signal::Peak(Mix(1.1f)), 0);
    mixer.SetMuted(AudioBus::Effects, false);
    EXPECT_EQ(Signal::Peak(Mix(0.1f)), 0);
    mixer.SetMuted(AudioBus::Music, false);
    EXPECT_NEAR(Signal::Peak(Mix(0.1f)), TonePeak, 0.002);
}

TEST_F(MixerTest, APileOfVoicesIsTurnedDownRatherThanClipped) {
    for (VoiceId voice = 1; voice <= 20; ++voice) Play(voice, "beep");
    const auto output = Mix(1);
    EXPECT_LT(Signal::Peak(output), 1);
    // Twenty peaks of 0.1414 add up to 2.83. A pure sine has a peak of root 2 times its RMS;
    // clipping would flatten the tops and lower that ratio.
    EXPECT_NEAR(Signal::Peak(output) / Signal::Rms(output), std::sqrt(2), 0.03);
}

TEST_F(MixerTest, SpeakersOpenWhereThereIsAnOutputAndCloseWithWorkOutstanding) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", true);
    EXPECT_EQ(Speakers::Open(), nullptr);

    // SDL's dummy driver opens like a real output but plays nothing.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const auto speakers = Speakers::Open();
    ASSERT_NE(speakers, nullptr);
    speakers->Prepare(Assets().All<AudioClip>());
    speakers->Device().Play(1, *Assets().Find<AudioClip>("drone"), {});
    // The world goes first, while the speakers may still be preparing clips or playing one.
    world.reset();
}

}  // namespace
}  // namespace Korvane
