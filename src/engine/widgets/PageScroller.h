#pragma once

#include "engine/assets/Event.h"
#include "engine/widgets/Control.h"

namespace Korvane {

class Rect;

/// A row of equally wide pages that a finger drags sideways, and that comes to rest on one, in real time.
///
/// The pages are the children of `content`, laid out to the right from its origin. Page p (from 0) is in view when the
/// content's local x is -(p + 0.5) page widths, which puts that page at the origin of the content's parent.
class PageScroller : public Control {
public:
    static void Describe(Fields<PageScroller>& fields);

    SceneObject& Content() const { return *content; }
    /// `page` becomes the content's last child.
    void AddPage(Rect& page);
    int PageCount() const { return content->ChildCount(); }

    /// The page in view, or the one that it is gliding to.
    int CurrentPage() const { return currentPage; }
    // These stop at the first and the last page.
    void JumpToPage(int page);
    void GlideToPage(int page);
    void NextPage() { GlideToPage(currentPage + 1); }
    void PreviousPage() { GlideToPage(currentPage - 1); }

private:
    struct Drag {
        float lastX;
        int startPage;
        float speed = 0;  ///< Of the content, in units a second.
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnPress(Vec2 point) override;
    void OnHold(Vec2 point) override;
    void OnRelease(bool tapped) override;

    void LayOutPages();
    float RestingX(int page) const;
    int NearestPage(float x) const;
    float ContentX() const { return content->LocalPosition().x; }
    void SetContentX(float x);

    Ref<SceneObject> content;
    Event<int> onPageChanged;

    float pageWidth = 0;
    int currentPage = 0;
    std::optional<Drag> drag;
};

}  // namespace Korvane
