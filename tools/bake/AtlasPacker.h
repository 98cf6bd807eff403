#pragma once
#include <optional>
#include <vector>

namespace tov::bake {

/// Places rectangles on as few pages as it can: tallest first, in rows (shelves) left to right.
class AtlasPacker {
public:
    struct Placed {
        int page = 0;
        int x = 0;  ///< the cell's top left, padding included
        int y = 0;
    };
    struct Page {
        int width = 0;  ///< the part of the page in use
        int height = 0;
    };

    explicit AtlasPacker(int maxPageSize) : maxSize(maxPageSize) {}
    /// One place per size, in the order given; nothing for a size larger than a page.
    std::vector<std::optional<Placed>> Pack(const std::vector<std::pair<int, int>>& sizes);
    const std::vector<Page>& pages() const { return used; }

private:
    int maxSize;
    std::vector<Page> used;
};

}  // namespace tov::bake
