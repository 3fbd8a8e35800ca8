/*
 * Takes a snapshot of the running game as one JSON object. `DescribeState` passes a single object
 * through the helpers, and each adds its own keys from the current world, the singletons or the
 * frame times that the `Playtest` holds. The object is a `nlohmann::ordered_json`, so its keys
 * come out in the order in which they were first set. Helpers whose source is not there add
 * nothing.
 */
#include "playtest/State.h"

#include <nlohmann/json.hpp>

#include "engine/widgets/WidgetSystem.h"
#include "gameplay/account/Memory.h"
#include "gameplay/characters/Player.h"
#include "gameplay/session/Blackboard.h"
#include "playtest/Playtest.h"
#include "ui/screens/UIScreen.h"

namespace Korvane::Runvale {
namespace {

void AddScreens(Json& state) {
    state["screens"] = Json::array();
    for (const Ref<UIScreen>& screen : FindAllInWorld<UIScreen>()) {
        state["screens"].push_back(screen.As<Object>()->Type()->name);
    }
}

void AddWidgets(Json& state) {
    WidgetSystem& widgets = WorldState<WidgetSystem>();
    state["buttons"] = Json::array();
    for (const auto& button : widgets.ReachableButtons()) state["buttons"].push_back(button.name);
    state["labels"] = widgets.VisibleTexts();
}

void AddRun(Json& state) {
    // Without a blackboard the keys for stage, distance, score and followers are absent, not zero.
    if (!Blackboard::IsInitialized()) return;
    Blackboard& blackboard = *Blackboard::i();
    if (const Ref<Player> player = blackboard.activePlayer) {
        const Vec3 at = player->Owner().Position();
        state["player"] = {{"x", at.x}, {"y", at.y}, {"z", at.z}, {"idle", player->Controller().IsIdle()}};
    }
    state["stage"] = blackboard.StageIndex();
    state["distance"] = blackboard.SessionDistanceCount();
    state["score"] = blackboard.SessionScore();
    state["followers"] = blackboard.followerList.size();
}

void AddAccount(Json& state) {
    if (!Memory::IsInitialized() || !Memory::i()->HasFile()) return;
    const Memory& memory = *Memory::i();
    state["gold"] = memory.Gold();
    state["level"] = memory.Level();
    state["exp"] = memory.Exp();
    state["playCount"] = memory.PlayCount();
    state["best"] = memory.ScoreRecord();
    state["character"] = memory.PlayerIndex();
}

// Takes its own copy because it sorts, while the caller's times must stay in frame order.
Json Summarise(std::vector<double> microseconds) {
    std::ranges::sort(microseconds);
    const auto percentile = [&](std::size_t percent) -> long {
        if (microseconds.empty()) return 0;
        // The nearest rank, rounded up and counted from 1. Of 10 times, the median is (500 + 99) /
        // 100 = rank 5 and p99 is (990 + 99) / 100 = rank 10. With at least one time the rank is
        // never 0, so the index below cannot wrap.
        const std::size_t rank = (microseconds.size() * percent + 99) / 100;
        return std::lround(microseconds[rank - 1]);
    };
    return {{"median", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}};
}

}  // namespace

Json DescribeState(const Playtest& playtest) {
    Json state;
    state["frame"] = Time().frame;
    state["scene"] = ActiveSceneName();
    AddScreens(state);
    AddWidgets(state);
    // Set before `AddRun`, so that the key exists and keeps its place even when there is no active
    // player to fill it.
    state["player"] = nullptr;
    AddRun(state);
    AddAccount(state);
    state["objects"] = World::Current().ObjectCount();
    state["records"] = Bus::Instance().SentCounts();
    state["frameUs"] = Summarise(playtest.FrameMicroseconds());
    return state;
}

}  // namespace Korvane::Runvale
