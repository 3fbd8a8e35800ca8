/*
 * Holds the shipped assets, rather than made-up ones, to rules that would otherwise show only in
 * play: track pieces can be crossed and joined, start and end markers sit only in the pieces meant
 * for them, and the listed kinds of content can be met. Pieces come from the stage table, which
 * the fixture's Load() instantiates, so it has to run before AllPieces() or TrackFaults(). A
 * PieceSurvey lays out one piece and gives its faults, its crossings and the objects in it. One
 * test swaps in broken pieces to prove that the fault search notices them.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/text/Localization.h"
#include "framework/actions/UIAction.h"
#include "framework/pool/ObjectPool.h"
#include "gameplay/bots/AI.h"
#include "gameplay/bots/EnemyData.h"
#include "gameplay/bots/FollowerData.h"
#include "gameplay/bots/MovementScripts.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/PlayerTable.h"
#include "gameplay/items/CinematicPivot.h"
#include "gameplay/items/ItemDataContainer.h"
#include "gameplay/session/GameOverContextData.h"
#include "gameplay/track/StageData.h"
#include "gameplay/track/StageProps.h"
#include "play/GameTest.h"
#include "play/PieceSurvey.h"

namespace Korvane::Runvale {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

using Pieces = std::vector<Ref<Pattern>>;

// Weights are dropped, and a piece listed in two groups comes out twice.
Pieces LoopPieces(const StageData& stage) {
    Pieces pieces;
    for (const WeightedPatternGroup& group : stage.loopPatternList) {
        std::ranges::copy(group.value->patternList, std::back_inserter(pieces));
    }
    return pieces;
}

/// Those that a loop piece, a connector or an end piece may come after.
Pieces PiecesBeforeTheEnd(const StageData& stage) {
    Pieces pieces = LoopPieces(stage);
    std::ranges::copy(stage.startPattern->patternList, std::back_inserter(pieces));
    std::ranges::copy(stage.connectorPattern->patternList, std::back_inserter(pieces));
    return pieces;
}

/// By id.
std::map<std::string, Ref<Pattern>> AllPieces() {
    std::map<std::string, Ref<Pattern>> pieces;
    for (const StageData* stage : *StageTable::i()) {
        for (const Pieces& some : {PiecesBeforeTheEnd(*stage), stage->endPattern->patternList}) {
            for (const Ref<Pattern>& piece : some) {
                // The id is found by address: the template that is the very object owning the
                // pattern has the id as its key. This relies on the stage lists pointing into the
                // loaded templates.
                const auto isIt = [&](const auto& entry) { return entry.second.get() == &piece->Owner(); };
                // Stages that share a piece write the same key, so it is counted once.
                pieces[std::ranges::find_if(Assets().Templates(), isIt)->first] = piece;
            }
        }
    }
    return pieces;
}

/// What a player can come across.
struct Inventory {
    void Add(const Object& thing) {
        things.insert(&thing);
        // typeid sees through the reference to the object's real class, so a move is recorded
        // under its own name, such as DetourMove.
        kinds.insert(PlainName(typeid(thing)));
    }
    // Follows a bot to its target type, that type's move and its prefab. AddTree() calls back here
    // for spawn points, so the recursion ends only while no bot's prefab leads to the same bot
    // again.
    void AddBot(const BotData& bot) {
        Add(bot);
        Add(*bot.targetType);
        Add(*bot.targetType->move);
        AddTree(bot.prefab->Owner());
    }
    void AddTree(const SceneObject& root) {
        for (const Ref<Component>& component : root.FindAllInChildren<Component>(Search::IncludeInactive)) {
            kinds.insert(PlainName(typeid(*component)));
            // The tag goes in beside the class name, so a family in the test below may name a
            // thing by either.
            kinds.insert(component->Owner().Tag());
            if (const auto item = component.As<ItemDataContainer>()) Add(item->Data());
            if (const auto point = component.As<EnemySpawnPoint>()) {
                for (const EnemyData* enemy : EnemiesOf(*point)) AddBot(*enemy);
            }
        }
    }

    std::set<const Object*> things;  ///< Data assets.
    std::set<std::string> kinds;     ///< Classes and tags.
};

class ShippedContentTest : public GameTest {
protected:
    /// Starts the game, with what it takes to lay pieces outside a run.
    void Load() {
        Start();
        Instantiate(*Assets().FindTemplate("stages/table"));
        CreateObject("Pool")->Add<ObjectPool>();
    }

    static PieceSurvey Survey(const Pattern& piece) { return {piece, *PlayerTable::i()->At(0)}; }

    /// Every fault of the pieces in the stage table, and of the ways in which the loader can put them together.
    static std::vector<std::string> TrackFaults();
};

// Works in two passes, because judging a join needs the crossings of one piece and the ids of
// both: the pieces are first surveyed into known, then each stage's possible neighbours are
// compared. Faults are returned as text rather than asserted, so that one test can demand none and
// another can demand particular ones.
std::vector<std::string> ShippedContentTest::TrackFaults() {
    struct Known {
        std::string id;
        std::map<int, int> crossings;
    };
    std::vector<std::string> faults;
    std::map<const Pattern*, Known> known;
    for (const auto& [id, piece] : AllPieces()) {
        const PieceSurvey survey = Survey(*piece);
        known[&*piece] = {id, survey.Crossings()};
        for (const std::string& fault : survey.Faults()) faults.push_back(id + ": " + fault);
    }

    const auto join = [&](Ref<Pattern> first, const Pieces& followers) {
        for (const Ref<Pattern>& second : followers) {
            // Every crossing has to lead on, not just one, because a player who took the failing
            // way would be stuck at the seam.
            const auto leadsOn = [&](const auto& crossing) { return second->CanFollow(crossing.second); };
            if (std::ranges::all_of(known[&*first].crossings, leadsOn)) continue;
            faults.push_back(known[&*first].id + " does not always lead into " + known[&*second].id);
        }
    };
    for (const StageData* stage : *StageTable::i()) {
        for (const Ref<Pattern>& piece : PiecesBeforeTheEnd(*stage)) {
            for (const WeightedPatternGroup& group : stage->loopPatternList) {
                // Only pieces that fit this top edge are joined. An empty result is a fault in
                // itself, since the loader drops such a group for good, as StageGenerationTest
                // shows.
                const Pieces fitting = group.value->Fitting(piece->EntrancesTop());
                if (fitting.empty()) faults.push_back(stage->Id() + " drops a group after " + known[&*piece].id);
                join(piece, fitting);
            }
            // Connectors and end pieces are not filtered by fit, so each must accept whatever
            // comes before it.
            join(piece, stage->connectorPattern->patternList);
            join(piece, stage->endPattern->patternList);
        }
        // The seam between stages: an end piece is followed by a start piece of the stage with the
        // next index.
        const StageData& next = StageTable::i()->FindStageData(stage->stageIndex + 1);
        for (const Ref<Pattern>& end : stage->endPattern->patternList) join(end, next.startPattern->patternList);
    }
    return faults;
}

TEST_F(ShippedContentTest, EveryPieceCanBeCrossedAndLeadsIntoWhateverMayFollowIt) {
    Load();
    // ADD_FAILURE does not stop the test, so one run lists all faults.
    for (const std::string& fault : TrackFaults()) ADD_FAILURE() << fault;
}

TEST_F(ShippedContentTest, FaultyPiecesAreFoundOut) {
    // Rows are written far edge first, so the player enters by the last one. Messages count rows
    // and columns from 1, starting at the top left: in "whirlpool", row 2 is TT.>v..TT, whose
    // column 4 is the >. The fault is appended directly to the id, so it begins with a colon for a
    // survey fault and with a space for a bad join.
    const struct {
        std::string name, rows, fault;
    } cases[] = {
        {"wall", "TT.....TT ~~~~~xPTT TT.....TT", ": row 3, column 5 does not lead to the far edge"},
        {"button_behind_door", "TT..b..TT TTTTDTTTT TT.....TT", ": row 3, column 5 does not lead to the far edge"},
        {"guarded", "TT.....TT TTXh.OTTT TT.....TT", ": row 3, column 5 does not lead to the far edge"},
        {"headwind", "TT.....TT TTTvTvTTT TT.....TT", ": row 3, column 5 does not lead to the far edge"},
        {"raft_out_of_reach", "T......TT T.TTTTTTT ~~~~r~~~~ TT.....TT", ": row 4, column 5 does not lead"},
        {"rafts_in_step", "TT.....TT ~~r~~~~~~ ~~~~~~r~~ TT.....TT", ": row 4, column 5 does not lead"},
        {"whirlpool", "TT.....TT TT.>v..TT TT.^<..TT TT.....TT", ": row 2, column 4 is part of a loop"},
        {"slide_into_bumper", "TT.....TT TT.>o..TT TT.....TT", ": row 2, column 5 is part of a loop"},
        {"pocket", "TT.....TT TT...TTTT TT...>.TT TT...TTTT", ": row 3, column 7 can be reached, but"},
        {"two_lanes", "T.T...TTT T.T...TTT T.T...TTT", " does not always lead into test/funnel"},
    };
    // Registers a picture and returns its id with a comma for the YAML list. Each gap becomes a
    // line break plus the block's two-space indent, and the search resumes three characters on;
    // otherwise it would find the spaces just put in and never end.
    const auto draw = [&](const std::string& name, std::string rows) {
        for (auto gap = rows.find(' '); gap != std::string::npos; gap = rows.find(' ', gap + 3)) {
            rows.replace(gap, 1, "\n  ");
        }
        Override(fmt::format("pattern: test/{}\nlegend: legends/meadow\nrows: |\n  {}\n", name, rows));
        return "test/" + name + ", ";
    };
    // The funnel is open at columns 4 to 6. The byway's far edge is open at column 2 only, so the
    // second group, which holds nothing but the funnel, has no piece to follow it. That gives the
    // dropped group expected at the end.
    std::string list = draw("funnel", "TTT...TTT TTT...TTT") + draw("byway", "T.TTTTTTT T...TTTTT TTT...TTT");
    for (const auto& each : cases) list += draw(each.name, each.rows);
    Override(
        fmt::format("StageData: stages/meadow\nloopPatternList:\n  - {{weight: 1, value: {{patternList: [{}]}}}}\n"
                    "  - {{weight: 1, value: {{patternList: [test/funnel]}}}}",
                    list));
    Load();

    const std::vector<std::string> faults = TrackFaults();
    for (const auto& each : cases) EXPECT_THAT(faults, Contains(HasSubstr("test/" + each.name + each.fault)));
    EXPECT_THAT(faults, Contains("stages/meadow drops a group after test/byway"));
}

TEST_F(ShippedContentTest, OnlyTheFirstPieceStartsARunAndOnlyEndPiecesEndAStage) {
    Load();
    Pieces ends;
    for (const StageData* stage : *StageTable::i()) {
        std::ranges::copy(stage->endPattern->patternList, std::back_inserter(ends));
    }
    const Pieces& firsts = StageTable::i()->At(0)->startPattern->patternList;

    for (const auto& [id, piece] : AllPieces()) {
        SCOPED_TRACE(id);
        const PieceSurvey survey = Survey(*piece);
        const auto exits = survey.Laid().FindAllInChildren<StageExit>();
        const auto pivots = survey.Laid().FindAllInChildren<CinematicPivot>();
        const auto lines = survey.Laid().FindAllInChildren<StageStart>();
        const bool isEnd = std::ranges::count(ends, piece) > 0;
        // A piece needs as many start symbols as it has entries among the first stage's start
        // pieces: one if listed once, none if absent.
        EXPECT_EQ(survey.Laid().FindAllInChildren<StartSymbol>().size(), std::ranges::count(firsts, piece));
        EXPECT_EQ(pivots.size(), isEnd ? 5 : 0);
        // These two assert rather than expect, because front() below must not be called on an
        // empty list.
        ASSERT_EQ(exits.size(), isEnd ? 1 : 0);
        ASSERT_EQ(lines.size(), isEnd ? 1 : 0);
        if (isEnd) {
            EXPECT_LT(lines.front()->Owner().Position().z, exits.front()->Owner().Position().z);
        }
    }
}

TEST_F(ShippedContentTest, EveryKindOfThingIsInTheGame) {
    Load();
    // Lower bounds let content be added freely while a loss is still noticed.
    EXPECT_GE(StageTable::i()->Count(), 6);
    EXPECT_GE(AllPieces().size(), 60);
    EXPECT_GE(PlayerTable::i()->Count(), 12);
    EXPECT_GE(Assets().All<FollowerData>().size(), 4);

    Inventory shipped;
    // The temporary survey lives until the end of the statement, so AddTree() is done with the
    // laid objects before it is destroyed.
    for (const auto& [id, piece] : AllPieces()) shipped.AddTree(Survey(*piece).Laid());
    for (const FollowerData* follower : Assets().All<FollowerData>()) shipped.AddBot(*follower);
    for (const PlayerData* character : *PlayerTable::i()) {
        shipped.kinds.insert(std::string(EnumName(character->movementStyle)));
        for (const UIAction* action : character->themeActions) shipped.Add(*action);
    }

    // Matching is by exact text, so the spelling has to be that of the class, tag or enum value,
    // CONTINUOS included.
    const std::vector<std::string> families[] = {
        {"StaticGround", "MovingPlatform", "SlidingGroundStraight", "SlidingGroundCorner", "ChangeDirection",
         "FireTile", "ButtonTile", "Pot"},
        {"Barrier", "Smashable", "Door", "EnemySpawnPoint", "Item", "Coin"},
        {"AuntAI", "SenatorShooterAI", "MomAI", "FollowerAI", "PolicemanAI", "PsychologistAI", "SenatorAI"},
        {"NotMove", "StraightMove", "DetourMove"},
        {"LinearTurret", "RotaryTurret", "WeaponStand", "TrainNotifier", "TrainNotifyStopper", "Spikes",
         "ChoppingBlock"},
        {"RotatableShooter", "Slime", "HoldPlayer"},
        {"DISCRETE_JUMP", "DISCRETE_WALK", "CONTINUOS_JUMP", "CONTINUOS_WALK"},
        {"RequestAttachGridParticle", "RequestAttachPlayAnimation", "RequestAttachPlayFire", "RequestAttachPlaySound",
         "RequestAttachWeatherParticle", "RequestChangeMainLight", "RequestChangeTileMaterial",
         "RequestReplacePlayerAnimation"},
    };
    for (const auto& family : families) EXPECT_THAT(shipped.kinds, IsSupersetOf(family));
    // Compared by address: an asset counts as met only if the walk above reached that very object.
    for (const ItemData* item : Assets().All<ItemData>()) EXPECT_TRUE(shipped.things.contains(item)) << item->Id();
    for (const EnemyData* enemy : Assets().All<EnemyData>()) EXPECT_TRUE(shipped.things.contains(enemy)) << enemy->Id();
}

TEST_F(ShippedContentTest, EveryCharacterAndEveryEndingHasItsPhraseInBothLanguages) {
    Start();
    for (const std::string_view language : Localization::Languages()) {
        SCOPED_TRACE(language);
        WorldState<Localization>().SetCurrentLanguage(std::string(language));
        for (const PlayerData* character : *PlayerTable::i())
            EXPECT_NE(Translate(character->Name()), "") << character->Id();
        for (const auto* ending : Assets().All<GameOverContextData>())
            EXPECT_NE(Translate(ending->message), "") << ending->Id();
    }
}

}  // namespace
}  // namespace Korvane::Runvale
