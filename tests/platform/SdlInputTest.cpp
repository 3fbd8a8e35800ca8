/*
 * Feeds handmade SDL events through ReportEvent into an Input and lists the touches that the
 * following frames show. Mouse events carry window units and finger events shares of the window,
 * both with y downwards; touches come out in pixels with y upwards.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/input/SdlInput.h"

namespace Korvane {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

using Seen = std::tuple<TouchPhase, float, float>;

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 device = 0, Uint8 button = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .which = device, .button = button, .x = x, .y = y}};
}

SDL_Event Finger(Uint32 type, float x, float y, SDL_TouchID device = 1) {
    return {.tfinger = {.type = type, .touchId = device, .x = x, .y = y}};
}

SDL_Event Escape(bool repeated) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeated, .keysym = {.sym = SDLK_ESCAPE}}};
}

class SdlInputTest : public testing::Test {
protected:
    /// Reports all events within one frame, to a window with two pixels to each of its units.
    std::vector<Seen> Play(std::initializer_list<SDL_Event> events) {
        // All events are reported before the first BeginFrame, so a press and its release arrive
        // within a single frame and must still both be seen.
        for (const SDL_Event& event : events) ReportEvent(event, {100, 200}, {200, 400}, input);
        std::vector<Seen> seen;
        // Ten frames leave room for phases that are handed out one per frame, and would also
        // reveal a touch that never ends.
        for (int frame = 0; frame < 10; ++frame) {
            input.BeginFrame();
            backPresses += input.BackPressed();
            for (const Touch& touch : input.Touches())
                seen.emplace_back(touch.phase, touch.position.x, touch.position.y);
        }
        return seen;
    }

    Input input;
    int backPresses = 0;
};

TEST_F(SdlInputTest, APressIsSeenOnceThoughItIsEchoedAsTheOtherDevice) {
    // Mouse y 150 is pixel 300 from the top of 400, hence 100 from the bottom; a finger at 0.75
    // gives the same. No motion event is sent: Moved comes from the release being elsewhere.
    const auto swipe = ElementsAre(Seen{Began, 50, 100}, Seen{Moved, 50, 300}, Seen{Ended, 50, 300});
    // SDL marks a finger event made from the mouse with SDL_MOUSE_TOUCHID, and a mouse event made
    // from a finger with SDL_TOUCH_MOUSEID. The echo comes second here and first in the next call,
    // so ignoring whatever comes later would not do.
    EXPECT_THAT(Play({Mouse(SDL_MOUSEBUTTONDOWN, 25, 150), Finger(SDL_FINGERDOWN, 0.25f, 0.75f, SDL_MOUSE_TOUCHID),
                      Mouse(SDL_MOUSEBUTTONUP, 25, 50), Finger(SDL_FINGERUP, 0.25f, 0.25f, SDL_MOUSE_TOUCHID)}),
                swipe);
    EXPECT_THAT(Play({Mouse(SDL_MOUSEBUTTONDOWN, 25, 150, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERDOWN, 0.25f, 0.75f),
                      Mouse(SDL_MOUSEBUTTONUP, 25, 50, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERUP, 0.25f, 0.25f)}),
                swipe);
}

TEST_F(SdlInputTest, OtherButtonsAndKeyRepeatsDoNothing) {
    // The first Escape counts as a back press, its repeat does not.
    EXPECT_THAT(Play({Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT), Escape(false), Escape(true)}), IsEmpty());
    EXPECT_EQ(backPresses, 1);
}

TEST_F(SdlInputTest, LosingTheFocusCancelsATouch) {
    const SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    // The release after the cancel adds nothing, as the touch is already over.
    EXPECT_THAT(Play({Mouse(SDL_MOUSEBUTTONDOWN, 0, 0), focusLost, Mouse(SDL_MOUSEBUTTONUP, 0, 0)}),
                ElementsAre(Seen{Began, 0, 400}, Seen{Cancelled, 0, 400}));
}

}  // namespace
}  // namespace Korvane
