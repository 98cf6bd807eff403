/*
 * Shelf packing in one greedy pass: indices are sorted by height, then each rectangle goes to the
 * right end of the current row, a new row or a new page, and `used` grows to the extent filled.
 */
#include "bake/AtlasPacker.h"
#include <algorithm>
#include <numeric>

namespace tov::bake {

std::vector<std::optional<AtlasPacker::Placed>> AtlasPacker::Pack(
    const std::vector<std::pair<int, int>>& sizes)
{
    std::vector<std::optional<Placed>> out(sizes.size());
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return sizes[a].second != sizes[b].second ? sizes[a].second > sizes[b].second : a < b;
    });
    used.clear();
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    for (size_t i : order) {
        const auto [w, h] = sizes[i];
        if (w > maxSize || h > maxSize || w <= 0 || h <= 0)
            continue;
        if (used.empty()) {
            used.push_back({});
            shelfX = shelfY = shelfHeight = 0;
        }
        // Sorted input makes a row's first cell its tallest, so only a new row can overflow the
        // page. With a page of 100, 60x50 lands at (0,0), 50x40 wraps to (0,50) and 50x30 follows
        // at (50,50).
        if (shelfX + w > maxSize) {
            shelfY += shelfHeight;
            shelfX = 0;
            shelfHeight = 0;
        }
        if (shelfY + h > maxSize) {
            used.push_back({});
            shelfX = shelfY = shelfHeight = 0;
        }
        out[i] = Placed{int(used.size()) - 1, shelfX, shelfY};
        Page& page = used.back();
        page.width = std::max(page.width, shelfX + w);
        page.height = std::max(page.height, shelfY + h);
        shelfX += w;
        shelfHeight = std::max(shelfHeight, h);
    }
    return out;
}

}  // namespace tov::bake
