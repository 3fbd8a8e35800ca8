/*
 * Renders the shipped effects and tunes from their recipes and measures the samples, so nothing
 * has to be played aloud. Peaks are divided by FullScale, which makes the limits fractions of the
 * loudest possible sample.
 */
#include "app/Application.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/synth/Synthesiser.h"
#include "framework/effects/SoundAsset.h"
#include "support/Signal.h"
#include "support/WorldTest.h"

namespace Korvane {
namespace {

class ShippedSoundsTest : public WorldTest {
protected:
    ShippedSoundsTest() {
        using Runvale::Application;
        world->LoadAssets(Application::Types(), Documents::FromFolder(Application::AssetsFolder() / "sounds"));
    }
};

TEST_F(ShippedSoundsTest, EveryEffectIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    const auto groups = Assets().All<SoundGroup>();
    ASSERT_FALSE(groups.empty());
    for (const SoundGroup* group : groups) {
        SCOPED_TRACE(group->Id());
        // Each group needs an asset of the same name, as "hit" needs sounds/hit.
        EXPECT_TRUE(Assets().Find<SoundAsset>("sounds/" + group->Id()));
        for (const AudioClip* clip : group->variations) {
            const Samples samples = Synthesise(*clip->GetRecipe());
            EXPECT_GT(Signal::Peak(samples) / FullScale, 0.04);
            EXPECT_LT(Signal::Peak(samples) / FullScale, HighestPeak - 0.01);
            // Starting or stopping far from zero would be a jump from or to silence, heard as a
            // click.
            EXPECT_LT(Signal::Peak(std::array{samples.front(), samples.back()}) / FullScale, 0.001);
        }
    }
}

TEST_F(ShippedSoundsTest, EveryTuneLoopsWithoutAClickOrAGapAndLeavesRoomForEffects) {
    for (const char* id : {"music/menu", "music/run", "music/shop"}) {
        SCOPED_TRACE(id);
        const AudioClip& clip = *Assets().Find<AudioClip>(id);
        ASSERT_TRUE(clip.Loops());
        const Samples samples = Synthesise(*clip.GetRecipe());
        const auto ending = std::span(samples).last(SampleCount(0.05f));
        // On looping, the last sample is followed by the first. That jump may be no larger than
        // the steps already found in the last 0.05 seconds.
        EXPECT_LE(std::abs(samples.front() - samples.back()), Signal::LargestStep(ending));
        // A tune that fades to near silence would leave a gap at each repeat.
        EXPECT_GT(Signal::Rms(ending), Signal::Rms(samples) / 20);
        EXPECT_LT(Signal::Peak(samples) / FullScale, 0.6);
    }
}

TEST_F(ShippedSoundsTest, AFatalHitDoesNotKeepThePlayerWaiting) {
    for (const AudioClip* clip : Assets().Find<SoundGroup>("hit")->variations) EXPECT_NEAR(clip->Length(), 0.7, 0.1);
}

using SoundAssetLoadTest = WorldTest;

TEST_F(SoundAssetLoadTest, AnUnknownGroupIsRefused) {
    // This fixture loads no assets, so the type is registered by hand.
    types.Add<SoundAsset>();
    EXPECT_THAT([&] { Load("SoundAsset: typo\nsoundGroup: hopp"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("no sound group 'hopp'")));
}

}  // namespace
}  // namespace Korvane
