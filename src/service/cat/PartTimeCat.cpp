/*
 * Picks one of two bodies by the stage's map type and points the cat's skeleton and fur at it
 * before movement starts. Init has to bind the bodies first. Speed follows the area, while the
 * other work values are fixed.
 */
#include "service/cat/PartTimeCat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "service/cat/CatManager.h"
#include "world/stage/StageManager.h"

namespace tov {

namespace {
/// Stages whose cooks carry their own dishes; the waiter's body serves there.
constexpr int kDirectServeMapType = 1;

SkeletonRenderer* BodyNamed(const GameObject& self, const char* name)
{
    // A missing child gives null, which InitMoveData accepts by leaving the skeleton as it was.
    GameObject* body = self.FindDeep(name);
    return body ? body->GetComponent<SkeletonRenderer>() : nullptr;
}
}  // namespace

void PartTimeCat::Init()
{
    partTimeAsset = BodyNamed(gameObject(), "partTime");
    servingAsset = BodyNamed(gameObject(), "serving");
    Cat::Init();
}

void PartTimeCat::Configure(const Properties& props)
{
    Cat::Configure(props);
    props.Read("partTimeSkin", partTimeSkin);
    props.Read("servingSkin", servingSkin);
}

void PartTimeCat::InitMoveData(BlockItem* start)
{
    const bool direct = StageManager::Instance().currentStageData.Map_Type == kDirectServeMapType;
    SkeletonRenderer* shown = direct ? partTimeAsset.get() : servingAsset.get();
    SkeletonRenderer* hidden = direct ? servingAsset.get() : partTimeAsset.get();
    if (hidden)
        hidden->gameObject().SetActive(false);
    if (shown) {
        shown->gameObject().SetActive(true);
        // The switch comes before Dress and Cat::InitMoveData, so that both run with the shown
        // body.
        skeleton = shown;
    }
    // On map type 1 the cat gets partTimeSkin and hat 301; on other types it gets servingSkin and
    // hat 304.
    bodySkin = direct ? partTimeSkin : servingSkin;
    if (direct)
        Dress({"head/head_301", "cloth/cloth_302"});
    else
        Dress({"head/head_304", "cloth/cloth_305"});
    Cat::InitMoveData(start);
}

void PartTimeCat::SetMoveData() { moveSpeed = CatManager::Instance().GetMoveSpeed(areaType); }

void PartTimeCat::ValueSetting()
{
    makingSpeed = 1;
    perfectCook = 0;
    immediateCook = 0;
    profitability = 1;
}

}  // namespace tov
