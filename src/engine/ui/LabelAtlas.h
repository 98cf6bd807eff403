#pragma once
#include <cstdint>
#include <vector>
#include "platform/Renderer.h"

namespace tov {

/// The few texture pages that every label's bitmap lives in, so that labels draw from shared
/// textures instead of one each. Bitmaps are packed on shelves; the space of a label that changes
/// or goes is given to the next one that fits. A page starts low and doubles its height as its
/// shelves fill it, up to a square.
class LabelAtlas {
public:
    static constexpr int kPageSize = 2048;  ///< a page's width, and the height it may grow to
    static constexpr int kFirstPageHeight = 128;
    static constexpr int kMaxPages = 4;
    static constexpr int kPadding = 2;  ///< empty pixels between neighbours, so none bleeds into another

    /// A place on a page; `page < 0` when nothing could be given.
    struct Slot {
        int page = -1;
        int x = 0, y = 0, w = 0, h = 0;
        uint32_t generation = 0;
        bool valid() const { return page >= 0; }
    };

    static LabelAtlas& Shared();

    /// Reserves a place for a bitmap of this size; an invalid slot when it is too large or every
    /// page is full.
    Slot Allocate(int width, int height);
    /// Gives the place back (the slot becomes invalid); a slot from before a `Reset` is ignored.
    void Free(Slot& slot);
    /// Copies the bitmap to its place on the page's texture, when there is a renderer.
    void Upload(const Slot& slot, const Bitmap& bitmap);
    /// The slot still refers to this atlas's pages (they were not dropped since).
    bool Holds(const Slot& slot) const { return slot.valid() && slot.generation == generation; }
    TextureId Texture(int page) const;
    /// The page's height in pixels now (its width is always `kPageSize`).
    int PageHeight(int page) const;
    /// Drops every page and texture: slots given before are no longer held.
    void Reset();

    int PageCount() const { return int(pages.size()); }
    /// Pixels given out, padding included.
    int64_t UsedArea() const { return used; }
    /// How often a page has grown taller so far: a label placed before a growth is a smaller share
    /// of its page after it.
    uint32_t Growths() const { return growths; }

private:
    struct Span {
        int x, w;
    };
    struct Shelf {
        int y, h;
        std::vector<Span> free;
    };
    struct Page {
        TextureId texture = kNoTexture;
        int height = kFirstPageHeight;
        int top = 0;  // the height taken by shelves
        std::vector<Shelf> shelves;
    };
    bool TakeFromShelf(int page, int w, int h, Slot& out);
    /// Makes the page tall enough for shelves down to `bottom`.
    void Grow(Page& page, int bottom);
    void FollowRenderer();

    std::vector<Page> pages;
    uint32_t generation = 1;
    uint32_t growths = 0;
    int64_t used = 0;
    IRenderer* madeWith = nullptr;
};

}  // namespace tov
