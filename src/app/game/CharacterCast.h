#pragma once
#include <array>
#include <string_view>
#include <vector>

namespace tov {

/// One look of a character: the skeleton it is drawn by and the skins it wears, in dressing order.
struct CharacterLook {
    std::string_view role;
    std::string_view skeleton;
    std::vector<std::string_view> skins;
};

/// The nine animations every cat body plays: standing, resting after a job, walking and carrying
/// either way, and cooking facing a spot below, above or beside it.
inline constexpr std::array<std::string_view, 9> kCatAnimations = {
    "idle", "sleep", "walk", "walk_back", "serve", "serve_back", "cook", "cook_back", "cook_side"};

/// The six animations every animal guest plays.
inline constexpr std::array<std::string_view, 6> kGuestAnimations = {
    "idle", "sit", "walk", "walk_back", "smile", "smile_sit"};

/// Every body of the restaurant's cats, dressed as the roles dress them.
const std::vector<CharacterLook>& CatBodies();

/// Every kind of animal guest.
const std::vector<CharacterLook>& GuestKinds();

/// The car pictures of the drive-through, one set per colour: right, back and the turn between.
const std::vector<std::string_view>& CarColours();

}  // namespace tov
