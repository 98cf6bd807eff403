/*
 * Packs label bitmaps into horizontal shelves on a few shared texture pages. Allocate first tries
 * the free spans of existing shelves, then opens a shelf on a page with height left, and adds a
 * page last. Free returns a span and merges it with its neighbours, while Upload writes pixels
 * into a slot already given. Slots carry the generation they were made in, which Reset advances,
 * so old slots stop matching instead of pointing into new pages.
 */
#include "engine/ui/LabelAtlas.h"
#include <algorithm>
#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace tov {
namespace {
/// A shelf serves bitmaps up to this many times shorter than itself before a new one is opened.
constexpr int kShelfWaste = 2;
}  // namespace

LabelAtlas& LabelAtlas::Shared()
{
    static LabelAtlas atlas;
    return atlas;
}

void LabelAtlas::FollowRenderer()
{
    // Textures belong to one renderer; a new one (tests make several) starts from empty pages.
    if (Platform::Get().renderer != madeWith) {
        // Must come before madeWith changes: Reset sees that the renderers differ and leaves the
        // old textures alone, rather than handing their ids to the new renderer.
        Reset();
        madeWith = Platform::Get().renderer;
    }
}

bool LabelAtlas::TakeFromShelf(int page, int w, int h, Slot& out)
{
    Shelf* best = nullptr;
    Span* bestSpan = nullptr;
    for (Shelf& shelf : pages[size_t(page)].shelves) {
        // Picks the lowest shelf that fits: a height of 20 may use shelves from 20 to 40, and one
        // of 24 wins over one of 30.
        if (shelf.h < h || shelf.h > h * kShelfWaste || (best && shelf.h >= best->h))
            continue;
        for (Span& span : shelf.free)
            if (span.w >= w) {
                best = &shelf;
                bestSpan = &span;
                break;
            }
    }
    if (best == nullptr)
        return false;
    out = {page, bestSpan->x, best->y, w, h, generation};
    // The slot takes the span's left end; the rest stays free, and a span used up to zero width is
    // removed.
    bestSpan->x += w;
    bestSpan->w -= w;
    std::erase_if(best->free, [](const Span& s) { return s.w == 0; });
    return true;
}

LabelAtlas::Slot LabelAtlas::Allocate(int width, int height)
{
    FollowRenderer();
    // The padding lies right of and below the bitmap, since Upload writes from the slot's corner.
    // It also counts towards the page limit, so the widest label is 2046 pixels.
    const int w = width + kPadding, h = height + kPadding;
    Slot slot;
    if (width <= 0 || height <= 0 || w > kPageSize || h > kPageSize)
        return slot;
    for (int p = 0; p < int(pages.size()); ++p)
        if (TakeFromShelf(p, w, h, slot)) {
            used += int64_t(w) * h;
            return slot;
        }
    auto page = std::find_if(pages.begin(), pages.end(),
                             [h](const Page& pg) { return pg.top + h <= kPageSize; });
    if (page == pages.end()) {
        if (int(pages.size()) >= kMaxPages) {
            Log::Warning("The label atlas is full; a {}x{} label is not drawn", width, height);
            return slot;
        }
        Page fresh;
        // Without a renderer the page has no texture, but packing works the same.
        if (IRenderer* r = Platform::Get().renderer)
            fresh.texture = r->CreateTexture(kPageSize, fresh.height, nullptr);
        pages.push_back(std::move(fresh));
        page = pages.end() - 1;
    }
    Grow(*page, page->top + h);
    page->shelves.push_back({page->top, h, {{0, kPageSize}}});
    page->top += h;
    // The new shelf is as high as asked and free over its full width, so this finds a place.
    TakeFromShelf(int(page - pages.begin()), w, h, slot);
    used += int64_t(w) * h;
    return slot;
}

void LabelAtlas::Grow(Page& page, int bottom)
{
    if (bottom <= page.height)
        return;
    // From 128, a bottom of 300 gives 256, then 512. However many doublings it takes, growths
    // rises by one.
    while (page.height < bottom)
        page.height = std::min(kPageSize, page.height * 2);
    ++growths;
    if (IRenderer* r = Platform::Get().renderer; r != nullptr && page.texture != kNoTexture)
        r->ResizeTexture(page.texture, kPageSize, page.height);
}

void LabelAtlas::Free(Slot& slot)
{
    if (!Holds(slot)) {
        slot = {};
        return;
    }
    Page& page = pages[size_t(slot.page)];
    auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(),
                              [&](const Shelf& s) { return s.y == slot.y; });
    if (shelf != page.shelves.end()) {
        auto& spans = shelf->free;
        // Spans stay sorted by x, which the joins below rely on. With {0,50} and {80,1968} free,
        // returning {50,30} leaves one span {0,2048}.
        auto at = std::lower_bound(spans.begin(), spans.end(), slot.x,
                                   [](const Span& s, int x) { return s.x < x; });
        at = spans.insert(at, {slot.x, slot.w});
        // Joins the freed span with its neighbours, so that a wider label can use them later.
        if (at + 1 != spans.end() && at->x + at->w == (at + 1)->x) {
            at->w += (at + 1)->w;
            spans.erase(at + 1);
        }
        if (at != spans.begin() && (at - 1)->x + (at - 1)->w == at->x) {
            (at - 1)->w += at->w;
            spans.erase(at);
        }
        // Empty shelves at the top of the page give their height back for shelves of any size.
        while (!page.shelves.empty() && page.shelves.back().free.size() == 1 &&
               page.shelves.back().free[0].w == kPageSize) {
            // Only the last shelves can go, as top marks one boundary; an empty shelf under a used
            // one waits for it. The texture keeps its height.
            page.top = page.shelves.back().y;
            page.shelves.pop_back();
        }
        used -= int64_t(slot.w) * slot.h;
    }
    slot = {};
}

void LabelAtlas::Upload(const Slot& slot, const Bitmap& bitmap)
{
    IRenderer* r = Platform::Get().renderer;
    // Texture ids mean something only to the renderer that made them, so nothing is written after
    // a switch until Allocate starts new pages.
    if (!Holds(slot) || r == nullptr || r != madeWith || bitmap.rgba.empty())
        return;
    r->UpdateTexture(pages[size_t(slot.page)].texture, slot.x, slot.y, bitmap.width, bitmap.height,
                     bitmap.rgba.data());
}

TextureId LabelAtlas::Texture(int page) const
{
    return page >= 0 && page < int(pages.size()) ? pages[size_t(page)].texture : kNoTexture;
}

int LabelAtlas::PageHeight(int page) const
{
    return page >= 0 && page < int(pages.size()) ? pages[size_t(page)].height : kFirstPageHeight;
}

void LabelAtlas::Reset()
{
    // Textures are destroyed only through the renderer that made them, and only while it is still
    // the current one.
    if (madeWith != nullptr && madeWith == Platform::Get().renderer)
        for (const Page& p : pages)
            if (p.texture != kNoTexture)
                madeWith->DestroyTexture(p.texture);
    pages.clear();
    used = 0;
    ++generation;
}

}  // namespace tov
