#include "engine/widgets/PageScroller.h"

#include "engine/core/Time.h"
#include "engine/widgets/Rect.h"

namespace Korvane {
namespace {

/// The distance left to the resting place shrinks by a factor of e this many times a second.
constexpr float GlideRate = 12;
constexpr float RestTolerance = 0.25f;
/// How much of a drag beyond the first or last page the content follows.
constexpr float OverdragShare = 0.3f;
/// The finger's speed is averaged over about this many seconds.
constexpr float SpeedMemory = 0.05f;
/// A release carries on for this many seconds at the finger's speed, up to the fastest that a hand flicks.
constexpr float CoastSeconds = 0.1f;
constexpr float FastestFlick = 5000;
/// A release faster than this turns at least one page.
constexpr float SlowestFlick = 400;

}  // namespace

void PageScroller::Describe(Fields<PageScroller>& fields) {
    fields.Inherit<Control>()
        .Require("content", &PageScroller::content)
        .Add("onPageChanged", &PageScroller::onPageChanged)
        .Bind("NextPage", &PageScroller::NextPage)
        .Bind("PreviousPage", &PageScroller::PreviousPage);
}

void PageScroller::AddPage(Rect& page) {
    page.Owner().SetParent(content, Keep::LocalPose);
    LayOutPages();
}

void PageScroller::JumpToPage(int page) {
    GlideToPage(page);
    SetContentX(RestingX(currentPage));
}

void PageScroller::GlideToPage(int page) {
    page = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    if (std::exchange(currentPage, page) != page) onPageChanged.Invoke(page);
}

void PageScroller::OnCreate() {
    LayOutPages();
}

void PageScroller::OnFrame() {
    const float rest = RestingX(currentPage);
    if (drag || ContentX() == rest) return;
    const float left = (ContentX() - rest) * std::exp(-GlideRate * Time().realDelta);
    SetContentX(std::abs(left) < RestTolerance ? rest : rest + left);
}

void PageScroller::OnPress(Vec2 point) {
    if (pageWidth > 0) drag = Drag{.lastX = point.x, .startPage = currentPage};
}

void PageScroller::OnHold(Vec2 point) {
    if (!drag) return;
    const float step = point.x - std::exchange(drag->lastX, point.x);
    if (const float delta = Time().realDelta; delta > 0) {
        drag->speed = Lerp(step / delta, drag->speed, std::exp(-delta / SpeedMemory));
    }
    const float wanted = ContentX() + step;
    const float allowed =
        std::clamp(wanted, std::min(RestingX(PageCount() - 1), ContentX()), std::max(RestingX(0), ContentX()));
    SetContentX(Lerp(allowed, wanted, OverdragShare));
}

void PageScroller::OnRelease(bool) {
    if (!drag) return;
    const float speed = std::clamp(drag->speed, -FastestFlick, FastestFlick);
    int page = NearestPage(ContentX() + speed * CoastSeconds);
    if (page == drag->startPage && std::abs(speed) > SlowestFlick) page += speed < 0 ? 1 : -1;
    drag.reset();
    GlideToPage(page);
}

void PageScroller::LayOutPages() {
    const Ref<Rect> first = PageCount() > 0 ? content->Child(0).Find<Rect>() : nullptr;
    pageWidth = first ? first->Size().x : 0;
    for (int page = 0; page < PageCount(); ++page) content->Child(page).SetLocalPosition({-RestingX(page), 0, 0});
    JumpToPage(currentPage);
}

float PageScroller::RestingX(int page) const {
    return -(static_cast<float>(page) + 0.5f) * pageWidth;
}

int PageScroller::NearestPage(float x) const {
    return static_cast<int>(std::floor(-x / pageWidth));
}

void PageScroller::SetContentX(float x) {
    const Vec3 local = content->LocalPosition();
    content->SetLocalPosition({x, local.y, local.z});
}

}  // namespace Korvane
