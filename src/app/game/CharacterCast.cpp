/*
 * Holds the fixed tables of cat looks, guest looks and car colours that the characters scene walks
 * through. Each table is built at its function's first call and handed out by reference from then
 * on, so callers share one copy. The order of entries matters: it sets the columns of cats and
 * guests and the rows of cars in that scene.
 */
#include "app/game/CharacterCast.h"

namespace tov {

const std::vector<CharacterLook>& CatBodies()
{
    // The views point at string literals, which live as long as the program. The coat comes first
    // in each list, with head, cloth and hand pieces after it; some roles wear the coat alone.
    static const std::vector<CharacterLook> bodies = {
        {"chef", "skeletons/cat", {"ginger", "head/head_303", "cloth/cloth_304"}},
        {"part-timer", "skeletons/cat", {"tabby", "head/head_301", "cloth/cloth_302"}},
        {"part-timer serving", "skeletons/cat", {"cream", "head/head_304", "cloth/cloth_305"}},
        {"master", "skeletons/cat", {"ginger"}},
        {"staff 2", "skeletons/cat", {"grey"}},
        {"staff 3", "skeletons/cat", {"white"}},
        {"staff 4", "skeletons/cat", {"calico"}},
        {"hire", "skeletons/cat", {"siamese"}},
        {"seller", "skeletons/cat", {"cocoa", "head/head_002", "cloth/cloth_102", "hand/hand_202"}},
        {"offer", "skeletons/cat", {"lilac", "head/head_004", "cloth/cloth_104", "hand/hand_204"}},
    };
    return bodies;
}

const std::vector<CharacterLook>& GuestKinds()
{
    static const std::vector<CharacterLook> kinds = {
        {"dog", "skeletons/guest", {"dog"}},       {"rabbit", "skeletons/guest", {"rabbit"}},
        {"bear", "skeletons/guest", {"bear"}},     {"duck", "skeletons/guest", {"duck"}},
        {"sheep", "skeletons/guest", {"sheep"}},
    };
    return kinds;
}

const std::vector<std::string_view>& CarColours()
{
    // Each word becomes part of a picture name, as "red" does in car_red_right.
    static const std::vector<std::string_view> colours = {"red", "blue", "green", "yellow"};
    return colours;
}

}  // namespace tov
