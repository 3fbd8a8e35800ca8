/*
 * Checks the JSON the game answers to text commands: which keys a state holds, and that a shot or
 * a bad command leaves the frame count where it was.
 */
#include <nlohmann/json.hpp>

#include "gameplay/account/Memory.h"
#include "play/GameTest.h"

namespace Korvane::Runvale {
namespace {

class Driver : public GameTest {
protected:
    Driver() { Launch(); }

    nlohmann::json Answer(std::string_view command) { return nlohmann::json::parse(game->Answer(command)); }
};

TEST_F(Driver, ReportsTheStateAndTheAccountOnceThereIsOne) {
    // One frame is too few for the account, so its keys are left out; the next Step() brings it,
    // and the gold can be set.
    EXPECT_FALSE(Answer("step 1").contains("gold"));
    Step();
    Memory::i()->SetGold(70);

    // The frames add up to 1 + 1 + 3 = 5. Blanks and a carriage return around a command do no
    // harm.
    const nlohmann::json state = Answer("  step 3\r");
    EXPECT_EQ(state.at("frame"), 5);
    EXPECT_EQ(state.at("scene"), "start");
    EXPECT_EQ(state.at("gold"), 70);
    EXPECT_EQ(state.at("level"), 1);
    EXPECT_EQ(state.at("records").at("AppStartRequest"), 1);
    EXPECT_GT(state.at("objects"), 0);
    EXPECT_GE(state.at("frameUs").at("max"), state.at("frameUs").at("median"));
    EXPECT_FALSE(state.contains("error"));
}

TEST_F(Driver, AShotWritesAPictureAndRunsNoFrame) {
    const std::filesystem::path file = dataFolder.Path() / "a shot.png";
    EXPECT_EQ(Answer("shot " + file.string()).at("frame"), 0);
    EXPECT_GT(std::filesystem::file_size(file), 0);
}

TEST_F(Driver, AnswersABadCommandWithAnErrorAndRunsNoFrame) {
    // 99999999999 does not fit in 32 bits, and "\xff" is not valid UTF-8, yet the answer still has
    // to parse.
    for (const char* command : {"", "dance", "step", "step -1", "step 2x", "step 99999999999", "shot",
                                "shot /no/such/folder/a.png", "\xff"}) {
        const nlohmann::json state = Answer(command);
        EXPECT_TRUE(state.contains("error")) << command;
        EXPECT_EQ(state.at("frame"), 0);
    }
}

}  // namespace
}  // namespace Korvane::Runvale
