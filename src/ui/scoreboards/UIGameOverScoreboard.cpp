/*
 * Fills the game-over screen from its open request before the opening animation plays: wallpaper,
 * message and sound, each of which may be absent.
 */
#include "ui/scoreboards/UIGameOverScoreboard.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/effects/SoundAsset.h"
#include "ui/screens/Formats.h"

namespace Korvane::Runvale {
namespace {

constexpr Color White{1, 1, 1, 1};
constexpr Color Transparent{0, 0, 0, 0};

}  // namespace

void UIGameOverScoreboard::Describe(Fields<UIGameOverScoreboard>& fields) {
    fields.Inherit<UISingleton>()
        .Require("image", &UIGameOverScoreboard::image)
        .Require("text", &UIGameOverScoreboard::text);
}

void UIGameOverScoreboard::BeforeOpenAnimation(const GameOverScoreboardOpenRequest& request) {
    image->SetSprite(request.wallpaper);
    // Without a wallpaper the image turns fully transparent, so that it covers nothing of what
    // lies behind it.
    image->SetColor(request.wallpaper ? White : Transparent);
    if (!request.message.empty()) text->SetText(PhraseOrText(request.message));
    if (request.sound) request.sound->Play();
}

}  // namespace Korvane::Runvale
