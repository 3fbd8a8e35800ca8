#pragma once

#include "ui/screens/UIInstance.h"

namespace Korvane {
class Button;
class Camera;
class RawImage;
}  // namespace Korvane

namespace Korvane::Runvale {

class PlayerData;

/// A photo booth for one character. A placeholder character below `modelPivot` gives the pose.
class UICharacterModel : public Component {
public:
    static void Describe(Fields<UICharacterModel>& fields);

    Ref<Camera> modelCamera;
    Ref<SceneObject> modelPivot;

private:
    void OnLoaded() override;
};

/// A card for any screen that shows one character, live, through a booth of its own far below the world.
class UICharacter : public UIInstance<UICharacter> {
public:
    static void Describe(Fields<UICharacter>& fields);

    void Initialize(const PlayerData& row);
    void Select() const;
    /// Offers the select button only for an unlocked character.
    void Refresh();

private:
    void OnLoaded() override;
    void OnDestroyRoutine() override { ReleaseModel(); }

    void ReplacePlaceholder();
    void ReleaseModel();

    Ref<UICharacterModel> modelPrefab;
    Ref<Button> selectButton;
    Ref<RawImage> view;  ///< Unless given, the first among the children.

    const PlayerData* data = nullptr;
    Ref<UICharacterModel> model;
};

}  // namespace Korvane::Runvale
