#pragma once

#include "engine/widgets/Rect.h"

namespace Korvane {

class Clickable;

/// The rectangle at the root of a screen. It covers the window, and holds its object's position and scale so that
/// world positions below it are screen pixels. To move or scale a whole screen, animate a child.
class Canvas : public Rect {
public:
    /// Every canvas is at least this large, and exactly so along one axis.
    static constexpr float ReferenceWidth = 1080;
    static constexpr float ReferenceHeight = 1920;

    static void Describe(Fields<Canvas>& fields);

    /// Screen pixels to a canvas unit.
    static float PixelsPerUnit();

    /// A higher one is in front; of two equal ones, that enabled later.
    int SortOrder() const { return sortOrder; }
    /// For what the system shows over the game: the back key presses this button, and the game does not see the key.
    Ref<Clickable> BackButton() const { return backButton; }
    /// Follows a change of the screen's size.
    void FitScreen() { ArrangeTree(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Area Arrange(const Area& parent) override;
    Area AreaWithin(const Area& parent) const override;

    int sortOrder = 0;
    Ref<Clickable> backButton;
};

}  // namespace Korvane
