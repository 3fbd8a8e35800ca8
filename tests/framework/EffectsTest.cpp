/*
 * Plays effects, sounds and timed particles from assets written as text, and checks how long they
 * last and what reaches the audio device. The fixture registers the types, loads the assets and
 * adds a pool; Speaker takes the device's place and keeps a text log of its commands. No audio
 * manager is provided until TurnSoundOn is called, so a test can look at the same asset in silence
 * first and with sound afterwards.
 */
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Services.h"
#include "framework/FrameworkTypes.h"
#include "framework/effects/FXPlayData.h"
#include "framework/effects/TimedParticle.h"
#include "framework/effects/UISoundPlayer.h"
#include "framework/effects/UITimedParticle.h"
#include "framework/pool/ObjectPool.h"
#include "messages/AppMessages.h"
#include "platform/storage/Preferences.h"
#include "support/Near.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Logs play, fade and stop commands in order with their numbers. Voice and clip are dropped, and
// muting leaves no entry, so a test on mute has to look elsewhere.
class Speaker : public IAudioDevice {
public:
    void Play(VoiceId, const AudioClip&, VoiceSettings settings) override { Note("play at {}", settings.volume); }
    void Fade(VoiceId, float volume, float seconds) override { Note("fade to {} in {}", volume, seconds); }
    void Stop(VoiceId, float seconds) override { Note("stop in {}", seconds); }
    void SetMuted(AudioBus, bool) override {}

    std::vector<std::string> commands;

private:
    void Note(std::string_view format, auto... values) {
        // The format arrives as an argument, not as a constant, so fmt can't check it at compile
        // time and needs runtime().
        commands.push_back(fmt::format(fmt::runtime(format), values...));
    }
};

// The id "long" names a clip, a group, a sound and an effect at once; lookups give the type along
// with the id, which keeps them apart. The effects "long" and "short" share the particle "puff",
// so a difference in their duration comes from the sound.
constexpr const char* Effects = R"(
{AudioClip: long, layers: [{pitch: 440, length: 2.5}]}
---
{SoundGroup: long, variations: [long]}
---
{SoundGroup: short, variations: [{layers: [{pitch: 440, length: 0.3}]}]}
---
{SoundAsset: long, soundGroup: long}
---
{template: puff, components: {TimedParticle: {lifetime: 0.5}}}
---
{template: pop, components: {TimedParticle: {lifetime: 0.5, onPlaySound: long}}}
---
{template: dud, components: {TimedParticle: {lifetime: 0, onPlaySound: long}}}
---
{template: bubble, components: {UITimedParticle: {lifetime: 1}}}
---
{FXPlayData: long, particlePrefab: puff, soundAsset: long}
---
{FXPlayData: short, particlePrefab: puff, soundAsset: {soundGroup: short}}
---
{FXPlayData: nothing}
---
template: player
components:
  UISoundPlayer: {saveKey: Effect}
  AudioSource:
  InvokeZentorEvent: {generalTask: [{target: ., call: SetMasterMute, with: true}]}
---
template: puddle
position: [0.5, 0, 0]
components:
  BoxCollider: {isTrigger: true}
  InvokeZentorEvent:
    hook: TriggerEnter
    triggerTask: [{asset: splash, call: Invoke}]
---
{SpawnParticleByTrigger: splash, validTags: [Player, Enemy], method: TargetPivot, availableParticlePrefabs: [puff]}
---
{template: walker, position: [0, 0.5, 0], components: {Body: , BoxCollider: }}
)";

class EffectsTest : public WorldTest {
protected:
    EffectsTest() {
        RegisterFrameworkTypes(types);
        Load(Effects);
        CreateObject("pool")->Add<ObjectPool>();
    }
    // Members of this class are destroyed before those of the base. Ending the world here lets its
    // objects go while the audio manager and the speaker still exist.
    ~EffectsTest() override { world.reset(); }

    void TurnSoundOn() { ProvideService<AudioManager>(audio); }
    static float Play(std::string_view id) { return Assets().Find<FXPlayData>(id)->Play({1, 2, 3}, NoRotation); }
    static auto Particles() { return FindAllInWorld<TimedParticle>(); }

    // Declared before the manager, which holds its address, and therefore destroyed after it.
    Speaker speaker;
    AudioManager audio{&speaker};
};

TEST_F(EffectsTest, AnEffectLastsAsLongAsItsSoundOrItsParticleAsks) {
    EXPECT_EQ(Play("nothing"), 0);
    EXPECT_THAT(Particles(), IsEmpty());
    // "puff" lives 0.5 s, yet the effect reports 1. The same 1 comes back for the 0.3 s sound
    // below, while the sound of 2.5 s outlasts it and sets the result.
    EXPECT_EQ(Play("long"), 1) << "without an audio manager";
    EXPECT_THAT(Particles().at(0)->Owner().Position(), IsAt(1, 2, 3));
    TurnSoundOn();
    EXPECT_EQ(Play("long"), Assets().Find<AudioClip>("long")->Length());
    EXPECT_EQ(Play("short"), 1);
    // One particle from each of the three plays that has a prefab; no frame has run in between to
    // age them.
    EXPECT_THAT(Particles(), SizeIs(3));
}

TEST_F(EffectsTest, APooledParticleLivesItsLifetimeAndSoundsOnceInEachUse) {
    TurnSoundOn();
    const auto spawn = [](const char* id) { return Assets().FindTemplate(id)->Find<TimedParticle>()->Spawn(); };
    // A lifetime of 0 ends the particle within one frame. It names a sound too, but the log at the
    // end holds just the two plays of "pop".
    spawn("dud");
    Step();
    EXPECT_THAT(Particles(), IsEmpty());

    std::vector<Ref<PoolObject>> uses;
    for (int use = 0; use < 2; ++use) {
        uses.push_back(spawn("pop"));
        // 29 frames are 0.48 s, just short of the lifetime of 0.5 s; three more make 0.53 s.
        Step(29);
        EXPECT_THAT(Particles(), SizeIs(1));
        Step(3);
        EXPECT_THAT(Particles(), IsEmpty());
    }
    // Both rounds got the same pooled copy, so the second sound shows that reuse lets it play
    // again.
    EXPECT_EQ(uses[0], uses[1]);
    EXPECT_THAT(speaker.commands, ElementsAre("play at 1", "play at 1"));
}

TEST_F(EffectsTest, AFadeSwellsAndDiesAwayUnlessTheSoundHasGone) {
    const SoundAsset& sound = *Assets().Find<SoundAsset>("long");
    // Any component that can run routines would do here; the physics of the body plays no part.
    const Ref<Body> runner = CreateObject("runner")->Add<Body>();
    EXPECT_FALSE(runner->StartRoutine(sound.Fade(1)).IsRunning()) << "without an audio manager";

    TurnSoundOn();
    runner->StartRoutine(sound.Fade(1));
    StepSeconds(0.6f);
    // A fade of 1 s splits in two halves: it starts silent, swells for 0.5 s, then stops over 0.5
    // s. Stepping 0.6 s passes the turn.
    EXPECT_THAT(speaker.commands, ElementsAre("play at 0", "fade to 1 in 0.5", "stop in 0.5"));

    const Task fade = runner->StartRoutine(sound.Fade(1));
    // Stopping the sound in the first half makes the routine finish by itself at the turn, instead
    // of running on.
    sound.Stop();
    StepSeconds(0.6f);
    EXPECT_FALSE(fade.IsRunning());
}

TEST_F(EffectsTest, AScreenParticleFollowsItsPivotAndEndsWithItOnRequestOrInTime) {
    CreateObject("eye")->Add<Camera>();
    const Ref<SceneObject> pivot = CreateObject("pivot");
    const auto bubbleOver = [this](Ref<SceneObject> over) {
        const Ref<UITimedParticle> bubble = Spawn("bubble")->Find<UITimedParticle>();
        bubble->SetPivot(over);
        return bubble;
    };
    const auto asked = bubbleOver(pivot), following = bubbleOver(pivot), loose = bubbleOver({});
    EXPECT_FALSE(asked->OnEndRequest({CreateObject("pivot")}));
    // An empty request doesn't match an empty pivot, or it would end every particle without one.
    EXPECT_FALSE(loose->OnEndRequest({}));
    EXPECT_TRUE(asked->OnEndRequest({pivot}));
    pivot->SetPosition({0, 10, 5});
    Step();
    EXPECT_FALSE(asked);
    // The pivot's world position is turned into a screen position, and its depth of 5 is dropped.
    EXPECT_THAT(following->Owner().Position(), IsAt(270, 720, 0));

    pivot->SetActive(false);
    Step();
    EXPECT_FALSE(following);
    EXPECT_TRUE(loose);
    // Without a pivot only the lifetime of 1 s can end it, and that has now passed.
    StepSeconds(1);
    EXPECT_FALSE(loose);
}

TEST_F(EffectsTest, ATriggerSpawnsAParticleOnlyForItsTags) {
    Spawn("puddle");
    Spawn("walker");
    Step(3);
    // The first walker touches the puddle but has no tag from the list.
    EXPECT_THAT(Particles(), IsEmpty());
    Spawn("walker")->SetTag("Enemy");
    Step(3);
    ASSERT_THAT(Particles(), SizeIs(1));
    // The particle stands at the walker's position, not at the puddle's (0.5, 0, 0), as
    // TargetPivot asks.
    EXPECT_THAT(Particles()[0]->Owner().Position(), IsAt(0, 0.5f, 0));
}

TEST_F(EffectsTest, TheSoundPlayerKeepsItsValuesOnTheDeviceAndStopsOnlyTheClipNamed) {
    const TemporaryFolder folder;
    Preferences preferences(folder.Path());
    ProvideService<Preferences>(preferences);
    TurnSoundOn();
    const Ref<UISoundPlayer> player = Spawn("player")->Find<UISoundPlayer>();
    player->SetVolume(0.25f);
    // Runs the InvokeZentorEvent list of the template, which calls SetMasterMute with true.
    player->Owner().CallByName("Invoke");
    // The key is built from the template's saveKey, while master values are stored under "Master".
    // Mute is saved as the number 1.
    EXPECT_EQ(preferences.Load<float>("Korvane.ZentorAudioSystem.Effect.Volume"), 0.25f);
    EXPECT_EQ(preferences.Load<int>("Korvane.ZentorAudioSystem.Master.Mute"), 1);
    // Muting the master changes neither its volume nor the player's own mute.
    EXPECT_EQ(UISoundPlayer::MasterVolume(), 1);
    EXPECT_FALSE(player->Mute());

    Step();
    const AudioClip* clip = Assets().Find<AudioClip>("long");
    player->Play(clip);
    // Null matches no clip, so the sound plays on until its own clip is named.
    player->Stop(nullptr);
    EXPECT_TRUE(player->Owner().Find<AudioSource>()->IsPlaying());
    player->Stop(clip);
    EXPECT_FALSE(player->Owner().Find<AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace Korvane
