/*
 * Gives one character a theme made of small test parts, plays a short run and looks for traces of
 * each action in the world: materials, lights, particles, animations and sounds. Parts are
 * overridden before the run begins, and the particle is recognised by its template name among an
 * object's children. Timing tests step to just before and just after an interval ends. The last
 * test leaves themes aside and follows the calls of a waiting follower.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioManager.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Services.h"
#include "framework/lighting/MainLight.h"
#include "gameplay/account/Memory.h"
#include "gameplay/bots/Enemy.h"
#include "gameplay/camera/EndlessCamera.h"
#include "gameplay/themes/ModelActions.h"
#include "gameplay/themes/ThemeLightObject.h"
#include "gameplay/track/PatternGrid.h"
#include "messages/AppMessages.h"
#include "messages/ScreenMessages.h"
#include "play/RunTest.h"

namespace Korvane::Runvale {
namespace {

using testing::IsEmpty;

// The test/ prefix lets checks tell these parts from shipped content. The second character has no
// theme actions, so switching to it must leave no trace of the first one's theme.
constexpr const char* ThemeParts = R"(
{template: test/particle, components: {ParticleSystem: }}
---
{template: test/light, components: {Light: {intensity: 0.25}}}
---
{template: test/lantern, components: {ThemeLightObject: {targetLights: [test/light]}}}
---
{Material: test/frost}
---
{template: test/ground, extends: tiles/ground, tag: Ground}
---
{template: test/tree, extends: props/obstacle, tag: Tree}
---
{template: test/rock, extends: props/obstacle, tag: Rock}
---
{template: test/pit, tag: Pit, components: {StaticGround: , GroundCollider: {isStandable: false}}}
---
{PlayerData: characters/puddle, themeActions: []}
)";

class ThemesTest : public RunTest {
protected:
    // The actions are pasted into the list of the character pip, so several are passed as one
    // comma-separated string.
    void BeginThemedRun(const std::string& actions, const std::string& rows = "....@....",
                        const std::string& symbols = "{}") {
        Override(ThemeParts);
        Override(fmt::format("{{PlayerData: characters/pip, themeActions: [{}]}}", actions));
        BeginRun(rows, symbols);
    }

    static Animator& Figure() { return *ThePlayer()->Owner().FindInChildren<Animator>(); }
    static bool IsHeard(std::string_view group) { return Service<AudioManager>().PlayingCount(group) > 0; }

    // Finds objects of one type that have the test particle as a child. Inactive ones are
    // included, so a particle left on a switched-off object is found too.
    template <class T>
    static std::vector<Ref<T>> WithParticle() {
        std::vector<Ref<T>> found = FindAllInWorld<T>(Search::IncludeInactive);
        std::erase_if(found, [](Ref<T> each) { return !each->Owner().FindChild("test/particle"); });
        return found;
    }

    static bool Wears(const std::string& material) {
        const auto wears = [&](Ref<Renderer> renderer) { return renderer->GetMaterial()->Name() == material; };
        return std::ranges::any_of(FindAllInWorld<Renderer>(Search::IncludeInactive), wears);
    }

    // Puts in a new lantern on each call and steps one frame, so that it can switch itself off if
    // its target light is not the current main light.
    bool LanternShows() {
        const Ref<SceneObject> lantern = Instantiate(*Assets().FindTemplate("test/lantern"));
        Step();
        return lantern->IsActive();
    }
};

TEST_F(ThemesTest, AThemeRestylesTheWorldAndNothingOfItOutlastsItsCharacter) {
    BeginThemedRun(R"(
        {type: RequestChangeMainLight, light: test/light},
        {type: RequestChangeTileMaterial, replace: test/frost, blacklist: [materials/unthemed]},
        {type: RequestAttachWeatherParticle, particlePrefab: test/particle},
        {type: RequestAttachGridParticle, particlePrefabs: [test/particle]},
        {type: RequestAttachPlaySound, data: {data: [sounds/voice_horn]}},
        {type: RequestReplacePlayerAnimation, replaceTriggerNameDictionary: {Jump: Leap}})",
                   "S...@....");
    Do("tap");
    Step(2);
    EXPECT_EQ(Figure().CurrentStateName(), "Leap");
    EXPECT_EQ(MainLight::i()->Source()->intensity, 0.25);
    EXPECT_TRUE(LanternShows());
    EXPECT_TRUE(Wears("frost"));
    // The blacklisted material has to survive beside the replacement.
    EXPECT_TRUE(Wears("unthemed"));
    EXPECT_EQ(WithParticle<EndlessCamera>().size(), 1);
    // The factor 1.0 makes this a floating-point division; between two counts it would give 0.
    const double share = 1.0 * WithParticle<PatternContent>().size() / FindAllInWorld<PatternContent>().size();
    EXPECT_NEAR(share, 0.09, 0.04);

    // The theme belongs to the chosen character, so the choice is changed first and the game scene
    // is entered again to build a new world.
    Memory::i()->SetPlayerIndex(Assets().Find<PlayerData>("characters/puddle")->index);
    EnterGameScene();
    Do("press Start");
    Do("tap");
    Step(2);
    EXPECT_NE(Figure().CurrentStateName(), "Leap");
    EXPECT_NE(MainLight::i()->Source()->intensity, 0.25);
    EXPECT_FALSE(LanternShows());
    EXPECT_FALSE(Wears("frost"));
    EXPECT_THAT(WithParticle<Component>(), IsEmpty());
    EXPECT_THAT(FindAllInWorld<PlayActionOnModel>(), IsEmpty());
}

TEST_F(ThemesTest, GridParticlesGoByModeAndTagAndLeaveWithTheirContent) {
    // With Tiles or Props alone the whitelist decides: Pit and Tree get particles although they
    // are also blacklisted. With PropsAndTiles the blacklist decides, or Rock, which is not
    // whitelisted, would be missing from the last case. The pit cannot be stood on, so it appears
    // only where onlyWalkableTiles is false.
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"mode: PropsAndTiles", {"Ground", "Rock", "Tree"}},
        {"mode: Tiles, onlyWalkableTiles: false", {"Ground", "Pit"}},
        {"mode: Tiles, onlyWalkableTiles: false, tileTagBlacklist: [Ground, Pit], tileTagWhitelist: [Pit]", {"Pit"}},
        {"mode: Props, propTagBlacklist: [Rock, Tree], propTagWhitelist: [Tree]", {"Tree"}},
        {"mode: PropsAndTiles, propTagBlacklist: [Tree], propTagWhitelist: [Tree]", {"Ground", "Rock"}},
    };
    for (const auto& [fields, expected] : cases) {
        SCOPED_TRACE(fields);
        // A chance of 1 removes the luck, so each eligible object must carry a particle.
        BeginThemedRun(
            fmt::format("{{type: RequestAttachGridParticle, particlePrefabs: [test/particle], chance: 1, {}}}", fields),
            "123.@....", "{1: {tile: test/ground, prop: test/tree}, 2: {prop: test/rock}, 3: {tile: test/pit}}");
        std::set<std::string> tags;
        for (const Ref<PatternContent>& content : WithParticle<PatternContent>()) {
            // Other content in the row may carry particles too, so only the test parts are
            // compared.
            if (content->Name().starts_with("test/")) tags.insert(content->Owner().Tag());
        }
        EXPECT_EQ(tags, expected);
    }

    // Clearing the cells must take the particles along with the content, inactive objects
    // included.
    for (const Ref<PatternGrid>& cell : FindAllInWorld<PatternGrid>()) cell->Deinitialize();
    Step();
    EXPECT_THAT(WithParticle<PatternContent>(), IsEmpty());
}

TEST_F(ThemesTest, FlourishesAndSoundsKeepTheirIntervalsWhileTheCharacterIsActivated) {
    BeginThemedRun(R"(
        {type: RequestAttachPlaySound, data: {data: [sounds/voice_horn], interval: 1}},
        {type: RequestAttachPlaySound, data: {data: [sounds/voice_meow], interval: 1.5, chance: 0}},
        {type: RequestAttachPlayAnimation, animatorData: {data: [{param: {paramName: Nod}}], interval: 2},
         soundData: {data: [sounds/voice_beep]}})");
    ThePlayer()->Controller().SetActivated(false);
    // Three seconds cover the one-second interval several times, so the silence is due to the
    // character not being activated.
    EXPECT_FALSE(StepUntil([] { return IsHeard("voice_horn"); }, 3));

    ThePlayer()->Controller().SetActivated(true);
    // The interval runs from activation: no horn in the first 0.9 seconds, then one within the
    // next 0.2.
    EXPECT_FALSE(StepUntil([] { return IsHeard("voice_horn"); }, 0.9f));
    EXPECT_TRUE(StepUntil([] { return IsHeard("voice_horn"); }, 0.2f));
    // Continues from the horn at about 1 second to about 1.9. The meow's interval of 1.5 ends in
    // this window, but its chance is 0. The beep is due at 2, so it falls in the next check.
    EXPECT_FALSE(StepUntil([] { return IsHeard("voice_meow") || IsHeard("voice_beep"); }, 0.9f));
    EXPECT_TRUE(StepUntil([] { return IsHeard("voice_beep"); }, 0.2f));
    EXPECT_EQ(Figure().CurrentStateName(1), "Nod");
}

TEST_F(ThemesTest, TheFireThemeShootsTheNearestEnemyAndSparesThePlayer) {
    BeginThemedRun(
        "{type: RequestAttachPlayFire, animatorData: {data: [{param: {paramName: Cast}}]}, bulletData: "
        "themes/cinder/shot, interval: 2}",
        "....X.... ......X.. ......... ....@....");
    // The shot leaves after 2 seconds and needs time to fly, so both enemies are still there at
    // 2.3. By 3.0 one has been hit, and the second shot is not due until 4.
    EXPECT_FALSE(StepUntil([] { return Enemy::EnemyList().size() < 2; }, 2.3f));
    StepSeconds(0.7f);

    ASSERT_EQ(Enemy::EnemyList().size(), 1);
    // Seen from the player, the enemies stand at (0, 3) and (2, 2), at distances of 3 and about
    // 2.83. The one straight ahead is the farther, so it must be the one left.
    EXPECT_THAT(PlaceOf(Enemy::EnemyList().front()->Owner()), IsOnTile(0, 3));
    EXPECT_TRUE(ThePlayer());
}

TEST_F(ThemesTest, AWaitingFollowerCallsOutOnlyToANearPlayerAndItsBubbleGoesWithIt) {
    // The follower waits nine rows ahead. Six seconds at that distance bring no call, eight steps
    // up lead to the tile beside it, and the ninth onto its own.
    BeginRun("....f.... ......... ......... ......... ......... ......... ......... ......... ......... ....@....");
    const Recorder<FollowerDialogStartRequest> calls;
    const Recorder<UITimedParticleEndRequest> ends;
    StepSeconds(6);
    EXPECT_EQ(calls.Count(), 0);

    Walk("UUUUUUUU");
    ASSERT_GT(calls.Count(), 0);
    Walk("U");
    ASSERT_GT(ends.Count(), 0);
    // The bubble that ends has to hang on the same object as the first call, or it could be
    // another one's.
    EXPECT_EQ(ends.records.back().pivot, ObjectOf(calls.records.front().pivot));
}

}  // namespace
}  // namespace Korvane::Runvale
