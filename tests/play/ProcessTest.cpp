#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "support/TemporaryFolder.h"

namespace Korvane {
namespace {

using Json = nlohmann::json;

// Commands that each end with the next screen at rest.
const std::string Wait = "step 300\n";
const std::string AsGuest = Wait + "press Guest\n" + Wait;
/// A player who stands still is soon left behind.
const std::string LoseARun = "press Start\nstep 1800\n";
const std::string OpenPreferences = "press Preferences\n" + Wait;

/// Starts of the playtest program, which share nothing but their data folder.
class SeparateProcesses : public testing::Test {
protected:
    /// Returns the state after the last command. Every command must succeed.
    Json Run(const std::string& commands, const std::string& locale = "en_US.UTF-8") {
        std::ofstream(folder.Path() / "commands") << commands;
        const std::string line =
            fmt::format("cd '{}' && XDG_DATA_HOME=\"$PWD\" LC_ALL= LANG={} '{}' <commands >answers",
                        folder.Path().string(), locale, PLAYTEST_PROGRAM);
        EXPECT_EQ(std::system(line.c_str()), 0);

        Json state;
        std::ifstream answers(folder.Path() / "answers");
        for (std::string answer; std::getline(answers, answer);) {
            state = Json::parse(answer);
            EXPECT_FALSE(state.contains("error")) << answer;
        }
        return state;
    }

    TemporaryFolder folder;
};

TEST_F(SeparateProcesses, TheNextOneReadsWhatGuestAndUserWrote) {
    ASSERT_EQ(Run(AsGuest + LoseARun).at("playCount"), 1);
    ASSERT_EQ(Run(AsGuest).at("playCount"), 1);
    ASSERT_EQ(Run(Wait + "press SignIn\n" + Wait + LoseARun).at("playCount"), 2);

    // The user is signed in again without being asked, and the guest's file is as it was.
    EXPECT_EQ(Run(Wait).at("playCount"), 2);
    EXPECT_EQ(Run(Wait + OpenPreferences + "press SignOut\n" + Wait).at("playCount"), 1);
}

TEST_F(SeparateProcesses, OnlyTheFirstOneChoosesTheLanguage) {
    for (const char* locale : {"ko_KR.UTF-8", "en_US.UTF-8"}) {
        EXPECT_THAT(Run(AsGuest, locale).at("labels"), testing::Contains("출발!")) << locale;
    }
}

}  // namespace
}  // namespace Korvane
