/*
 * Dresses, places and bounces a cat that doesn't walk. Dress puts the costumes over the fur read
 * by Configure, so Configure has to run first. Hide only deactivates the object, and Spawn can
 * show it again elsewhere.
 */
#include "service/cat/MapCat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "foundation/skeleton/SSkeleton.h"
#include "foundation/util/SUtil.h"

namespace tov {
namespace {
constexpr float kPressScale = 1.1f;
constexpr float kPressStep = 0.1f;
}  // namespace

void MapCat::Configure(const Properties& props) { props.Read("bodySkin", bodySkin); }

void MapCat::Awake()
{
    if (!skeleton)
        skeleton = gameObject().GetComponentInChildren<SkeletonRenderer>(true);
}

void MapCat::Dress(const std::vector<std::string>& costumes)
{
    // Without a valid skeleton the costumes are dropped, not remembered, so Dress must be called
    // again later.
    if (!skeleton || !skeleton->valid())
        return;
    std::vector<std::string> skins;
    if (!bodySkin.empty())
        skins.push_back(bodySkin);
    skins.insert(skins.end(), costumes.begin(), costumes.end());
    SSkeleton::SetMixMatchSkin(skeleton->skeleton(), skins);
}

void MapCat::Spawn(glm::vec3 pos)
{
    transform().SetPosition(pos);
    if (skeleton)
        skeleton->sortingOrder = SUtil::GetSortingLayer(pos.y);
    gameObject().SetActive(true);
}

void MapCat::Hide() { gameObject().SetActive(false); }

void MapCat::TouchTween()
{
    Transform& t = transform();
    // A press during an earlier bounce stops it and starts again from scale 1, so quick taps can't
    // build up the size.
    Tweens::KillTweensOf(t);
    t.SetLocalScale({1, 1, 1});
    Sequence press = Sequence::Create(*this);
    press.Append(Tweens::Scale(t, kPressScale, kPressStep)).Append(Tweens::Scale(t, 1.f, kPressStep));
}

}  // namespace tov
