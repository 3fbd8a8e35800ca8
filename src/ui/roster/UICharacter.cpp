/*
 * Films a character in a separate booth and shows the picture on a card. Initialize builds the
 * booth, swaps the placeholder for the row's character and joins camera and view through one
 * render texture. The booth is kept across scene loads, so the card has to destroy it itself, on
 * the next Initialize or on its own destruction.
 */
#include "ui/roster/UICharacter.h"

#include "engine/graphics/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RawImage.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/PlayerData.h"
#include "ui/roster/Exhibit.h"

namespace Korvane::Runvale {
namespace {

// Booths stand apart by index, which keeps neighbours out of each other's pictures: index 3 gets
// (60, -10000, 0).
constexpr float BoothDepth = 10000;
constexpr float BoothSpacing = 20;
constexpr RenderTexture Portrait{.width = 512, .height = 1024};

}  // namespace

void UICharacterModel::Describe(Fields<UICharacterModel>& fields) {
    fields.Require("modelCamera", &UICharacterModel::modelCamera).Require("modelPivot", &UICharacterModel::modelPivot);
}

// ReplacePlaceholder counts on this check, since it uses the character it finds without testing
// for null.
void UICharacterModel::OnLoaded() {
    if (!Owner().FindInChildren<Character>()) throw InvalidData("it needs a placeholder character among its children");
}

void UICharacter::Describe(Fields<UICharacter>& fields) {
    fields.Require("modelPrefab", &UICharacter::modelPrefab)
        .Require("selectButton", &UICharacter::selectButton)
        .Add("view", &UICharacter::view)
        .Bind("Select", &UICharacter::Select)
        .Bind("Refresh", &UICharacter::Refresh);
}

void UICharacter::OnLoaded() {
    if (!view) view = Owner().FindInChildren<RawImage>();
    if (!view) throw InvalidData("it needs a \"view\", or a RawImage among its children");
}

void UICharacter::Initialize(const PlayerData& row) {
    ReleaseModel();
    data = &row;
    model = Instantiate(*modelPrefab, Vec3(BoothSpacing * static_cast<float>(row.index), -BoothDepth, 0), NoRotation);
    KeepAcrossLoads(model->Owner());
    model->Owner().SetName("[UI Character Model] " + row.prefab->Name());
    ReplacePlaceholder();

    const auto texture = std::make_shared<RenderTexture>(Portrait);
    model->modelCamera->SetTarget(texture);
    view->SetTexture(texture);
    Refresh();
}

void UICharacter::ReplacePlaceholder() {
    // The placeholder must be found first, as after SpawnExhibit there are two characters to find.
    SceneObject& placeholder = model->Owner().FindInChildren<Character>()->Owner();
    SceneObject& character = SpawnExhibit(*data, model->modelPivot);
    character.SetLocalPosition(placeholder.LocalPosition());
    character.SetLocalRotation(placeholder.LocalRotation());
    // Destruction waits for the end of the frame, and by then an active placeholder would have begun to play.
    placeholder.SetActive(false);
    placeholder.Destroy();
}

void UICharacter::Select() const {
    if (data) data->Select();
}

void UICharacter::Refresh() {
    // Before Initialize there is no row, and the button is hidden.
    selectButton->Owner().SetActive(data && data->CheckIsUnlocked());
}

void UICharacter::ReleaseModel() {
    if (view) view->SetTexture(nullptr);
    if (model) model->Owner().Destroy();
}

}  // namespace Korvane::Runvale
