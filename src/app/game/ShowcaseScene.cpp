/*
 * Sets up a camera, a backdrop and two cats that share one rig, then leaves the motion to the
 * tweens. BuildShowcaseScene places and dresses each cat and gives it to Stroll, which starts an
 * endless sequence on it; no code here runs per frame.
 */
#include "app/game/ShowcaseScene.h"
#include <string>
#include <vector>
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/GameComponents.h"
#include "foundation/skeleton/SSkeleton.h"

namespace tov {
namespace {

constexpr const char* kCatRig = "skeletons/cat";
constexpr const char* kBackdrop = "title/title_background";
constexpr float kWalkHalfWidth = 2.6f;  // world units either side of the middle
constexpr float kWalkSeconds = 3.2f;
constexpr float kPunchSeconds = 0.5f;
constexpr float kTurnSeconds = 0.25f;
constexpr glm::vec3 kPunch{0.18f, -0.12f, 0};
constexpr float kCatScale = 1.4f;

struct ShowCat {
    std::vector<std::string> skins;
    float y;
    float startX;
};

/// Walks the cat across, bounces, turns and walks back, for ever.
void Stroll(SkeletonRenderer& cat, float fromX)
{
    Transform& t = cat.transform();
    const float toX = -fromX;
    // The last move ends at fromX, where the first one began, so the loop repeats without a jump.
    // One round takes 2 x (3.2 + 0.5 + 0.25) = 7.9 seconds.
    Sequence walk = Sequence::Create(cat);
    // From -2.6 the cat goes right unflipped and comes back flipped; from 2.6 it is the other way
    // round.
    walk.AppendCallback([&cat, fromX] { cat.skeleton().flipX = fromX > 0; })
        .Append(Tweens::LocalMoveX(t, toX, kWalkSeconds).SetEase(Ease::Linear))
        .Append(Tweens::PunchScale(t, kPunch, kPunchSeconds, 6, 0.6f))
        .AppendInterval(kTurnSeconds)
        .AppendCallback([&cat, fromX] { cat.skeleton().flipX = fromX < 0; })
        .Append(Tweens::LocalMoveX(t, fromX, kWalkSeconds).SetEase(Ease::Linear))
        .Append(Tweens::PunchScale(t, kPunch, kPunchSeconds, 6, 0.6f))
        .AppendInterval(kTurnSeconds)
        .SetLoops(-1);
}

}  // namespace

void BuildShowcaseScene(Scene& scene)
{
    RegisterGameComponents();
    scene.Create("Main Camera").AddComponent<Camera>();
    scene.Create("Backdrop").AddComponent<SpriteRenderer>().SetSprite(kBackdrop);

    const std::shared_ptr<const SkeletonData> rig = SkeletonLibrary::Get(kCatRig);
    // Without the rig the scene keeps just its camera and backdrop.
    if (!rig)
        return;
    const ShowCat cats[] = {
        {{"ginger", "head/head_001", "hand/hand_001"}, -5.6f, -kWalkHalfWidth},
        {{"grey", "head/head_002", "cloth/cloth_001"}, -7.6f, kWalkHalfWidth},
    };
    int order = 0;
    for (const ShowCat& c : cats) {
        GameObject& o = scene.Create("cat");
        // The cat must stand at startX before Stroll is called, since the first move runs from
        // wherever the cat is.
        o.transform().SetLocalPosition({c.startX, c.y, 0});
        o.transform().SetLocalScale(kCatScale);
        auto& cat = o.AddComponent<SkeletonRenderer>();
        // The cats get orders 1 and 2, so the second, which stands lower, is drawn over the first.
        cat.sortingOrder = ++order;
        cat.SetData(rig);
        SSkeleton::SetMixMatchSkin(cat.skeleton(), c.skins);
        cat.state().SetAnimation(0, "walk", true);
        Stroll(cat, c.startX);
    }
}

}  // namespace tov
