/*
 * Turns device reports, which may come in bursts, into touches that change by one phase a frame.
 * Reports alter strokes; `BeginFrame` drops those already shown to their end, advances the ones
 * that need not wait and rebuilds `touches` from them. Hiding a touch with `Take` leaves its
 * stroke alone.
 */
#include "engine/input/Input.h"

namespace Korvane {

void Input::Press(Finger finger, Vec2 position) {
    // A device that lost a release must not leave a finger down for ever.
    if (Stroke* stale = FindHeld(finger)) stale->ending = TouchPhase::Cancelled;
    strokes.push_back({.finger = finger, .shown = {.id = ++lastId, .position = position}, .latest = position});
}

void Input::Move(Finger finger, Vec2 position) {
    if (Stroke* stroke = FindHeld(finger)) stroke->latest = position;
}

void Input::Release(Finger finger, Vec2 position) {
    // The last position goes in first, since `FindHeld` passes over a stroke once its ending is
    // set.
    Move(finger, position);
    if (Stroke* stroke = FindHeld(finger)) stroke->ending = TouchPhase::Ended;
}

void Input::CancelTouches() {
    for (Stroke& stroke : strokes) {
        if (!stroke.ending) stroke.ending = TouchPhase::Cancelled;
    }
}

bool Input::IsIdle() const {
    return waitingBackPresses == 0 &&
           std::ranges::all_of(strokes, [](const Stroke& stroke) { return stroke.shown.IsOver(); });
}

void Input::BeginFrame() {
    backPressed = waitingBackPresses > 0;
    if (backPressed) --waitingBackPresses;

    std::erase_if(strokes, [](const Stroke& stroke) { return stroke.shown.IsOver(); });
    touches.clear();
    bool earlierIsEnding = false;
    for (Stroke& stroke : strokes) {
        // `ending` is still set in the frame that shows it, so the next touch begins a frame
        // later.
        if (!stroke.begun && earlierIsEnding) break;
        stroke.Advance();
        touches.push_back(stroke.shown);
        earlierIsEnding |= stroke.ending.has_value();
    }
}

void Input::Take(int touchId) {
    std::erase_if(touches, [touchId](const Touch& touch) { return touch.id == touchId; });
}

Input::Stroke* Input::FindHeld(Finger finger) {
    const auto found =
        std::ranges::find_if(strokes, [finger](const Stroke& held) { return held.finger == finger && !held.ending; });
    return found == strokes.end() ? nullptr : &*found;
}

// Press, move and release between two frames show as `Began` at the old position, `Moved` to the
// latest and then `Ended`, over three frames.
void Input::Stroke::Advance() {
    if (!begun) {
        begun = true;
    } else if (latest != shown.position) {
        shown.phase = TouchPhase::Moved;
        shown.position = latest;
    } else {
        shown.phase = ending.value_or(TouchPhase::Stationary);
    }
}

}  // namespace Korvane
