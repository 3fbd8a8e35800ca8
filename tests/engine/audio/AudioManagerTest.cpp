/*
 * Checks AudioManager, its sound handles, playlists and sources by the commands they send to an
 * audio device. RecordingDevice turns commands into text, and Take hands over those gathered since
 * the last call, so an expected list also proves that nothing else was sent. Voices are numbered
 * from 1 in the order they start. The fixture loads the shared Sounds and offers its manager as a
 * service, which is how playlists and sources reach it. Nothing is heard: a sound's end comes from
 * the clip's length and the time stepped.
 */
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Services.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the commands that it gets.
class RecordingDevice : public IAudioDevice {
public:
    void Play(VoiceId voice, const AudioClip& clip, VoiceSettings settings) override {
        commands.push_back(fmt::format("play {} {} at {} x{}", voice, clip.Id(), settings.volume, settings.pitch));
    }
    // fmt writes a float in its shortest form, so 1.0f appears as "1" and 0.25f as "0.25" in the
    // expected lists.
    void Fade(VoiceId voice, float volume, float seconds) override {
        commands.push_back(fmt::format("fade {} to {} in {}", voice, volume, seconds));
    }
    void Stop(VoiceId voice, float seconds) override {
        commands.push_back(fmt::format("stop {} in {}", voice, seconds));
    }
    void SetMuted(AudioBus bus, bool muted) override {
        commands.push_back(
            fmt::format("{} {}", muted ? "mute" : "unmute", bus == AudioBus::Music ? "music" : "effects"));
    }

    // Empties the record as it returns it, so a later check starts from nothing.
    std::vector<std::string> Take() { return std::exchange(commands, {}); }

private:
    std::vector<std::string> commands;
};

// Release counts towards the length: long lasts 0.9 + 0.1 = 1 s and short 0.5 s. The three
// variations of mixed differ in length, so a test can tell from ClipLength which one was picked.
constexpr auto Sounds = R"(
AudioClip: long
layers: [{pitch: A4, length: 0.9, release: 0.1}]
---
AudioClip: short
layers: [{pitch: A4, length: 0.4, release: 0.1}]
---
SoundGroup: bell
voices: 2
variations: [long]
---
SoundGroup: mixed
detune: 1
variations: [long, short, {layers: [{pitch: A4, length: 2}]}]
---
SoundGroup: sparse
minInterval: 0.2
variations: [short]
---
AudioClip: calm
loop: true
parts: [{instrument: {layers: [{}]}, notes: C4 E4}]
---
AudioClip: lively
extends: calm
---
template: calm
components: {Playlist: {music: calm, crossFade: 1}}
---
template: lively
components: {Playlist: {music: lively, volume: 0.5, crossFade: 2}}
---
template: raft
position: [0, 0, 5]
components: {AudioSource: {clip: long, pitch: 2, hearingDistance: 10}}
---
template: ears
components: {AudioListener: {}}
)";

class AudioManagerTest : public WorldTest {
protected:
    AudioManagerTest() {
        Load(Sounds);
        ProvideService<AudioManager>(audio);
    }
    // The fixture's own members are destroyed before those of WorldTest. Resetting the world here
    // ends its objects while the manager they use still exists.
    ~AudioManagerTest() override { world.reset(); }

    // Declared before the manager that keeps its address, so it is built first and destroyed last.
    RecordingDevice device;
    AudioManager audio{&device};
};

TEST_F(AudioManagerTest, ASoundLastsItsClipsLengthInRealTime) {
    // With game time stopped, the sound can end only by real time.
    SetTimeScale(0);
    const SoundHandle sound = audio.Play("bell", 0.5f);
    EXPECT_FLOAT_EQ(sound.ClipLength(), 1);
    StepSeconds(0.95f);
    EXPECT_TRUE(sound.IsPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(sound.IsPlaying());
    // The handle outlives its sound. Calls on it now must send nothing, as the single recorded
    // command shows.
    sound.FadeTo(1, 1);
    sound.Stop();
    EXPECT_THAT(device.Take(), ElementsAre("play 1 long at 0.5 x1"));
}

TEST_F(AudioManagerTest, AFadeOutEndsTheSoundAndOnlyASoonerEndOverridesIt) {
    const SoundHandle sound = audio.Play("bell", 0);
    sound.FadeTo(1, 0.25f);
    sound.FadeOut(0.5f);
    // Once a fade-out has begun, a new fade must not rescue the sound, and an end at 0.75 s must
    // not put off the one at 0.5 s. The call for 0.25 s is sooner and gets through.
    sound.FadeTo(1, 0.1f);
    sound.FadeOut(0.75f);
    sound.FadeOut(0.25f);
    EXPECT_THAT(device.Take(), ElementsAre(testing::_, "fade 1 to 1 in 0.25", "stop 1 in 0.5", "stop 1 in 0.25"));
    // A sound that is fading out still counts as playing until the fade is over.
    EXPECT_TRUE(sound.IsPlaying());
    StepSeconds(0.3f);
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(AudioManagerTest, AFullGroupGivesUpItsOldestVoiceAndStoppingItSparesOthers) {
    const SoundHandle other = audio.Play("mixed");
    const SoundHandle oldest = audio.Play("bell");
    audio.Play("bell");
    // Bell has two voices, so this third start takes the place of the oldest and the count stays
    // at 2.
    audio.Play("bell");
    EXPECT_FALSE(oldest.IsPlaying());
    EXPECT_EQ(audio.PlayingCount("bell"), 2);
    audio.StopGroup("bell");
    EXPECT_EQ(audio.PlayingCount("bell"), 0);
    EXPECT_TRUE(other.IsPlaying());
}

TEST_F(AudioManagerTest, AStartTooSoonAfterTheLastIsDropped) {
    EXPECT_TRUE(audio.Play("sparse"));
    StepSeconds(0.15f);
    // Only 0.15 s of the required 0.2 s have passed. The caller gets an empty handle that can
    // still be asked for its length.
    const SoundHandle dropped = audio.Play("sparse");
    EXPECT_FALSE(dropped);
    EXPECT_EQ(dropped.ClipLength(), 0);
    StepSeconds(0.1f);
    // 0.25 s after the first start but 0.1 s after the dropped one: a refused start does not renew
    // the wait.
    EXPECT_TRUE(audio.Play("sparse"));
}

TEST_F(AudioManagerTest, VariationsNeverRepeatAndDependOnNeitherDeviceNorMutingNorTheGamesNumbers) {
    // This manager has no device, yet must pick the same variations as the muted one beside it.
    AudioManager silent;
    audio.SetMixerMuted(true);
    // A copy of the game's generator. If its next value still matches at the end, choosing sounds
    // has drawn nothing from the original.
    Random untouched = Rng();
    std::vector<float> lengths;
    for (int start = 0; start < 30; ++start) {
        lengths.push_back(audio.Play("mixed").ClipLength());
        EXPECT_EQ(silent.Play("mixed").ClipLength(), lengths.back());
    }
    // No two neighbours are equal, and the set below shows that all three variations had their
    // turn.
    EXPECT_EQ(std::ranges::adjacent_find(lengths), lengths.end());
    EXPECT_EQ(std::set(lengths.begin(), lengths.end()).size(), 3u);
    EXPECT_EQ(Rng().Value(), untouched.Value());
}

TEST_F(AudioManagerTest, TheTwoMutesReachTheirOwnBuses) {
    audio.SetPlaylistsMuted(true);
    audio.SetMixerMuted(false);
    EXPECT_THAT(device.Take(), ElementsAre("mute music", "unmute effects"));
}

TEST_F(AudioManagerTest, MusicOutlastsItsPlaylistIsNotRestartedAndCrossFades) {
    // The playlist's object goes at once, but its music must play on, so spawning calm again sends
    // no command.
    Spawn("calm")->Destroy();
    EXPECT_THAT(device.Take(), ElementsAre("play 1 calm at 0 x1", "fade 1 to 1 in 1"));
    StepSeconds(5);
    Spawn("calm");
    EXPECT_THAT(device.Take(), IsEmpty());
    Spawn("lively");
    // The newcomer's crossFade of 2 s sets both the old voice's fade-out and its own rise from 0
    // to 0.5.
    EXPECT_THAT(device.Take(), ElementsAre("stop 1 in 2", "play 2 lively at 0 x1", "fade 2 to 0.5 in 2"));
    EXPECT_EQ(audio.CurrentMusic()->Id(), "lively");
}

TEST_F(AudioManagerTest, ASourceFollowsItsPitchAndTheListenersDistanceAndEndsWithItsObject) {
    const Ref<AudioSource> source = Spawn("raft")->Find<AudioSource>();
    source->Play();
    // Pitch 2 halves the 1 s clip to 0.5 s. No listener exists yet, so the voice starts at full
    // volume.
    StepSeconds(0.55f);
    EXPECT_FALSE(source->IsPlaying());

    const Ref<SceneObject> ears = Spawn("ears");
    source->Play();
    // The first start was 5 away with a hearing distance of 10, hence volume 0.5. Now the distance
    // is 25 and the volume 0, though the voice still starts and counts as playing.
    ears->SetPosition({0, 0, -20});
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->Owner().SetActive(false);
    // Deactivating the object has stopped voice 3; a Play on the inactive source must add no
    // command.
    source->Play();
    EXPECT_THAT(device.Take(), ElementsAre("play 1 long at 1 x2", "play 2 long at 0.5 x2", "stop 2 in 0",
                                           "play 3 long at 0 x2", "stop 3 in 0"));
}

using NoAudioManagerTest = WorldTest;

// This fixture provides no AudioManager, so playlists and sources have to manage without the
// service.
TEST_F(NoAudioManagerTest, PlaylistsAndSourcesStaySilent) {
    Load(Sounds);
    Spawn("calm");
    const Ref<AudioSource> source = Spawn("raft")->Find<AudioSource>();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace Korvane
