/*
 * Places bitmaps in textures and forgets them by whole pages. A key that Get does not know goes
 * through Store, which reserves room and uploads the pixels; Get also marks the page as used.
 * EndFrame clears those marks and frees pages, so it belongs after the frame's last draw.
 */
#include "platform/painter/Atlas.h"

namespace Korvane {
namespace {

constexpr int PageSide = 1024;
/// Anything larger gets a texture of its own.
constexpr int LargestShared = 400;
/// Transparent pixels round each bitmap on a shared page, so that filtering never reaches a neighbour.
constexpr int Gutter = 1;
// Counts whole pages, however empty: two shared ones, or 8 MiB at four bytes a pixel.
constexpr int BudgetPixels = 2 * PageSide * PageSide;

}  // namespace

void Atlas::EndFrame() {
    int pixels = 0;
    for (const Page& page : pages) pixels += page.size.x * page.size.y;
    pages.remove_if([&](Page& page) {
        // The exchange comes first so that the mark is cleared even within the budget. A page used
        // this frame stays, whatever the total.
        if (std::exchange(page.used, false) || pixels <= BudgetPixels) return false;
        pixels -= page.size.x * page.size.y;
        // Entries point at their page, so they must go with it.
        std::erase_if(entries, [&](const auto& entry) { return entry.second.page == &page; });
        return true;
    });
}

Atlas::Entry Atlas::Store(const Bitmap& bitmap) {
    const auto [page, at] = Reserve(bitmap.size);
    glBindTexture(GL_TEXTURE_2D, page->texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    const Area coordinates{Vec2(at) / Vec2(page->size), Vec2(at + bitmap.size) / Vec2(page->size)};
    return {page, {page->texture, coordinates, {bitmap.corner, bitmap.corner + bitmap.size}}};
}

std::pair<Atlas::Page*, glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    if (std::max(size.x, size.y) > LargestShared) {
        Page& own = pages.emplace_back(size);
        // Cannot fail, as the new page is exactly this size. It is then full, so the search below
        // passes it over.
        return {&own, *own.Reserve(size)};
    }
    const glm::ivec2 padded = size + 2 * Gutter;
    for (Page& page : pages) {
        if (const auto at = page.Reserve(padded)) return {&page, *at + Gutter};
    }
    Page& fresh = pages.emplace_back(glm::ivec2(PageSide));
    return {&fresh, *fresh.Reserve(padded) + Gutter};
}

Atlas::Page::Page(glm::ivec2 pageSize)
    : size(pageSize), texture(Gl::MakeTexture(size.x, size.y, Bitmap(size).pixels.data())) {}

std::optional<glm::ivec2> Atlas::Page::Reserve(glm::ivec2 wanted) {
    // Starts a new shelf when the row is full. With the cursor at (1000, 0) and shelfTop at 50, a
    // 30 by 20 bitmap on a 1024 page lands at (0, 50), and shelfTop becomes 70.
    const glm::ivec2 at = cursor.x + wanted.x <= size.x ? cursor : glm::ivec2(0, shelfTop);
    if (glm::any(glm::greaterThan(at + wanted, size))) return std::nullopt;
    cursor = {at.x + wanted.x, at.y};
    shelfTop = std::max(shelfTop, at.y + wanted.y);
    return at;
}

}  // namespace Korvane
