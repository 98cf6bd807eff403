/*
 * Builds a new skin out of named ones and puts it on a skeleton, by one path for mix-and-match
 * dressing and another for screens. Both go through `Combine`, which records its result in the
 * list behind `MadeSkins`; `EmptyIfOurs` consults that list before it clears a worn skin.
 */
#include "foundation/skeleton/SSkeleton.h"
#include <algorithm>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/Skin.h"

namespace tov {
namespace {

constexpr const char* kMixMatchName = "MixMatch";
constexpr const char* kScreenSkinName = "custom_skin";
constexpr const char* kDefaultSkinName = "default";

/// The skins this service made and that someone still holds: only these may ever be emptied, since a
/// skin of the data is shared by every skeleton made from it.
std::vector<std::weak_ptr<Skin>>& MadeSkins()
{
    static std::vector<std::weak_ptr<Skin>> made;
    return made;
}

void Remember(const std::shared_ptr<Skin>& skin)
{
    auto& made = MadeSkins();
    // Entries whose skin is gone are dropped at each addition, so the list does not grow with
    // every change of dress.
    std::erase_if(made, [](const std::weak_ptr<Skin>& w) { return w.expired(); });
    made.push_back(skin);
}

}  // namespace

std::shared_ptr<Skin> SSkeleton::mixMatchSkin = std::make_shared<Skin>(kMixMatchName);

std::shared_ptr<Skin> SSkeleton::Combine(const Skeleton& target, const std::string& name,
                                         std::span<const std::string> skins)
{
    auto combined = std::make_shared<Skin>(name);
    for (const std::string& skinName : skins) {
        if (const auto part = target.FindSkin(skinName))
            combined->AddSkin(*part);
        else
            Log::Error("skeleton \"{}\" has no skin \"{}\"; it is skipped", target.data().name(), skinName);
    }
    Remember(combined);
    return combined;
}

void SSkeleton::EmptyIfOurs(const Skeleton& target)
{
    const Skin* worn = target.skin().get();
    // This check also protects the loop below: an expired entry locks to null, which would equal a
    // null `worn` and then be dereferenced.
    if (worn == nullptr)
        return;
    for (const auto& w : MadeSkins())
        if (const auto ours = w.lock(); ours.get() == worn) {
            ours->Clear();
            return;
        }
}

void SSkeleton::SetMixMatchSkin(Skeleton& target, std::span<const std::string> skins)
{
    mixMatchSkin = Combine(target, kMixMatchName, skins);
    // Must come before `SetSkin`: it empties whatever the skeleton wears at that moment, which
    // afterwards would be the new skin.
    EmptyIfOurs(target);
    target.SetSkin(mixMatchSkin);
    target.SetSlotsToSetupPose();
}

void SSkeleton::ChangeSkin(SkeletonGraphic& skelUI, std::span<const std::string> skins)
{
    if (!skelUI.valid()) {
        Log::Error("{}: a screen skeleton without data cannot be dressed", skelUI.gameObject().Path());
        return;
    }
    Skeleton& skeleton = skelUI.skeleton();
    std::vector<std::string> names;
    names.reserve(skins.size() + 1);
    // `Combine` adds skins in list order, so the default goes first and a named skin can replace
    // its parts: {"hat"} becomes {"default", "hat"}.
    names.emplace_back(kDefaultSkinName);
    names.insert(names.end(), skins.begin(), skins.end());
    skeleton.SetSkin(Combine(skeleton, kScreenSkinName, names));
    skeleton.SetSlotsToSetupPose();
}

}  // namespace tov
