/*
 * Translates SDL events into presses, moves and releases on Input, with positions in pixels
 * counted from the bottom left. Mouse and fingers take the same path: each position becomes a
 * share of the window, then pixels, and the mouse poses as one more finger. Filters ahead of that
 * path drop the echoes SDL makes of one device as the other.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <limits>

namespace Korvane {
namespace {

// The lowest value of the type, to keep the mouse apart from the ids of real fingers.
constexpr Input::Finger MouseFinger = std::numeric_limits<Input::Finger>::min();

/// From shares of the window, counted from its top left.
Vec2 ToPixels(Vec2 share, Vec2 screenSize) {
    // Turns y upside down: a share of (0.25, 0.25) on a screen of 800 by 600 becomes (200, 450).
    return Vec2(share.x, 1 - share.y) * screenSize;
}

bool IsBackKey(const SDL_KeyboardEvent& key) {
    // Repeats are dropped, so holding the key down goes back once.
    return !key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

// SDL echoes fingers as mouse events, and can echo the mouse as a finger. Only the originals count.

bool IsRealLeftButton(const SDL_MouseButtonEvent& button) {
    return button.button == SDL_BUTTON_LEFT && button.which != SDL_TOUCH_MOUSEID;
}

/// A touch pad also reports fingers, but acts through the mouse.
bool IsTouchPad(SDL_TouchID device) {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDevice(index) == device) return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    }
    // A device that SDL does not list counts as a touch screen, so its fingers are kept.
    return false;
}

bool IsRealFinger(const SDL_TouchFingerEvent& finger) {
    return finger.touchId != SDL_MOUSE_TOUCHID && !IsTouchPad(finger.touchId);
}

}  // namespace

void ReportEvent(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize, Input& input) {
    const auto mouseAt = [&](const auto& mouse) { return ToPixels(Vec2(mouse.x, mouse.y) / windowSize, screenSize); };
    // This reads a union, so it means something in the finger cases alone; the two lambdas put off
    // their reading until a case calls them.
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const auto fingerAt = [&] { return ToPixels({finger.x, finger.y}, screenSize); };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (IsRealLeftButton(event.button)) input.Press(MouseFinger, mouseAt(event.button));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) input.Move(MouseFinger, mouseAt(event.motion));
            break;
        case SDL_MOUSEBUTTONUP:
            if (IsRealLeftButton(event.button)) input.Release(MouseFinger, mouseAt(event.button));
            break;
        case SDL_FINGERDOWN:
            if (IsRealFinger(finger)) input.Press(finger.fingerId, fingerAt());
            break;
        case SDL_FINGERMOTION:
            if (IsRealFinger(finger)) input.Move(finger.fingerId, fingerAt());
            break;
        case SDL_FINGERUP:
            if (IsRealFinger(finger)) input.Release(finger.fingerId, fingerAt());
            break;
        case SDL_KEYDOWN:
            if (IsBackKey(event.key)) input.PressBack();
            break;
        case SDL_WINDOWEVENT:
            // The release may go to another window once the focus is lost, which would leave a
            // finger held down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.CancelTouches();
            break;
    }
}

}  // namespace Korvane
