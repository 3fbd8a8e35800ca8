#pragma once

#include "messages/ScreenMessages.h"
#include "ui/screens/UISingleton.h"

namespace Korvane {
class Label;
}

namespace Korvane::Runvale {

/// Pays out a rewarded ad's gold in a shower of icons, one for each piece. Its confirm button closes it.
class UIRewardedGold : public UISingleton<UIRewardedGold, RewardedGoldOpenRequest, RewardedGoldCloseRequest> {
public:
    static void Describe(Fields<UIRewardedGold>& fields);

private:
    void BeforeOpenAnimation(const RewardedGoldOpenRequest& request) override;
    void AfterOpenAnimation(const RewardedGoldOpenRequest&) override { Play(); }

    void Play();
    void Throw(Ref<SceneObject> icon);
    Routine WaitAndNotify();
    void ShowResult(bool shown);

    Ref<SceneObject> decoration;  ///< The parent of the icons.
    Ref<SceneObject> messageBox;
    Ref<Label> messageText;
    Ref<SceneObject> confirmButton;
    const SoundAsset* goldSound = nullptr;
    Ref<SceneObject> goldPrefab;
    float goldSpreadDistanceMax = 10;
    float goldMoveDistanceMax = 300;
    float goldMoveDurationMax = 1.5f;

    int amount = 0;
};

}  // namespace Korvane::Runvale
