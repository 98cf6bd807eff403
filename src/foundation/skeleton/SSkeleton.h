#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tov {

class Skeleton;
class SkeletonGraphic;
class Skin;

/// Dresses skeletal characters: combines the named skins of a skeleton's data (fur, hat, clothing,
/// a held item) into one new skin and puts it on the skeleton.
class SSkeleton {
public:
    SSkeleton() = delete;

    /// The skin made by the latest mix-and-match dressing, whatever skeleton it went to.
    static std::shared_ptr<Skin> mixMatchSkin;

    /// Wears exactly the named skins, a later one winning where two fill the same attachment. The
    /// skin worn before is emptied when this service made it; a skin of the data is never touched.
    /// A name the data lacks is skipped and logged. Arrays and lists of names both bind here.
    static void SetMixMatchSkin(Skeleton& target, std::span<const std::string> skins);
    /// Dresses a skeleton on a screen in its "default" skin and then the named ones; the skin worn
    /// before is dropped as it is.
    static void ChangeSkin(SkeletonGraphic& skelUI, std::span<const std::string> skins);

private:
    static std::shared_ptr<Skin> Combine(const Skeleton& target, const std::string& name,
                                         std::span<const std::string> skins);
    static void EmptyIfOurs(const Skeleton& target);
};

}  // namespace tov
