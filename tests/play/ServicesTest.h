#pragma once

#include "engine/widgets/WidgetSystem.h"
#include "gameplay/account/Memory.h"
#include "play/GameTest.h"

namespace Korvane::Runvale {

/// The whole game, driven by records, with its local services at hand.
class ServicesTest : public GameTest {
protected:
    /// Enough for any exchange with a local service.
    static constexpr int AnswerFrames = 6;

    DeviceServices& Devices() { return game->App().Devices(); }
    static std::vector<std::string> Texts() { return WorldState<WidgetSystem>().VisibleTexts(); }

    /// Sends a request and waits for the services' answers.
    template <class Record>
    void Request(Record record) {
        Send(record);
        Step(AnswerFrames);
    }

    void SignIn() {
        Request(LoginRequest{Platform::GPGS});
        ASSERT_TRUE(Devices().gameServices.IsSignedIn());
        FinishLoading();
    }
    void SignOut() {
        Request(LogoutRequest{});
        FinishLoading();
    }
    void PressBack() {
        WorldState<Input>().PressBack();
        Step();
    }
};

}  // namespace Korvane::Runvale
