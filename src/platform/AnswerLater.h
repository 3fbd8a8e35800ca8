#pragma once

#include "engine/scene/Mailbox.h"
#include "engine/scene/World.h"

namespace Korvane {

/// How the local services answer: like remote ones, never inside the call, but at the start of the next frame.
inline void AnswerLater(std::function<void()> answer) {
    World::Current().GetMailbox()->Post(std::move(answer));
}

}  // namespace Korvane
