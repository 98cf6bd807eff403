/*
 * Dresses the hired cat from the current hire's data and turns the costume bonuses into two price
 * multipliers and its own work values. It also switches the cat between working and waiting to be
 * hired again: ShowRehire sets the button and the gauge to opposite states, so they don't show
 * together. While the gauge shows, Update fills it from the remaining time in the save.
 */
#include "service/cat/HireCat.h"
#include <algorithm>
#include <string>
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "progression/hire/HireSystem.h"
#include "service/cat/CatManager.h"
#include "service/cat/CostumeCat.h"
#include "world/path/BlockItem.h"

namespace tov {

namespace {
constexpr float kPercent = 0.01f;
/// A quarter of the hired costumes' profit counts, on top of the plain price.
constexpr float kHireShare = 0.25f;
constexpr const char* kExtendPopup = "ExtendPopup";
}  // namespace

void HireCat::Init()
{
    Cat::Init();
    // Kept because SetSkeleton overwrites bodySkin; an empty skeleton name brings this one back.
    ownBody = bodySkin;
    if (GameObject* button = gameObject().FindDeep("rehireButton")) {
        rehireButton = button->GetComponent<Button>();
        if (rehireButton)
            rehireButton->onClick.AddListener([] { UIHandler::ShowPopup(kExtendPopup); });
    }
    if (GameObject* gauge = gameObject().FindDeep("timeGauge")) {
        timeGauge = gauge;
        if (GameObject* fill = gauge->FindDeep("fill"))
            timeGaugeFill = fill->GetComponent<Image>();
    }
}

void HireCat::Setting()
{
    Cat::Setting();
    ShowRehire(false);
}

void HireCat::SetMoveData() { TakeCostumeMoveData(*this); }

void HireCat::ValueSetting() { TakeCostumeValues(*this); }

// Dresses with no costumes, so CostumeDataSetting has to run afterwards for the hired outfit to
// show.
void HireCat::SetSkeleton(const std::string& _skeleton)
{
    bodySkin = _skeleton.empty() ? ownBody : _skeleton;
    Dress({});
}

void HireCat::CostumeDataSetting()
{
    const HireStaff& staff = HireSystem::Instance().currentStaffData;
    // Each costume is optional. The pointers lead into the hire system's data and are used only
    // during this call.
    const Costume* worn[] = {staff.hatCostume ? &*staff.hatCostume : nullptr,
                             staff.clothCostume ? &*staff.clothCostume : nullptr,
                             staff.handCostume ? &*staff.handCostume : nullptr};
    std::vector<std::string> skins;
    for (const Costume* costume : worn)
        if (costume != nullptr)
            skins.push_back(costume->Resource);
    Dress(skins);

    float profit = 0;
    float hireBonus = 0;
    bool doubleProfit = false;
    makingSpeed_CostumeValue = 1;
    moveSpeed_CostumeValue = 1;
    perfectFood_CostumeValue = 0;
    instantFood_CostumeValue = 0;
    for (const Costume* costume : worn)
        if (costume != nullptr) {
            profit += float(costume->Profit_Add) * kPercent;
            // Passing hireBonus keeps Profit bonuses out of the restaurant's totals.
            CostumeCat::AddBonuses(*costume, *this, profit, doubleProfit, &hireBonus);
        }
    // Costumes with a Profit_Add of 30 and 10 sum to 0.4, a quarter of which gives 1.1. With no
    // costumes both multipliers are exactly 1 and leave a price unchanged.
    profitValue = profit * kHireShare + 1;
    profitAdd_Hire_Costume = hireBonus * kHireShare + 1;
    CatManager::Instance().CostumeProfitSetting();
}

void HireCat::UpdateCostumeSetting()
{
    CostumeDataSetting();
    SetMoveData();
    ValueSetting();
}

void HireCat::Stop(BlockItem* standingBlock)
{
    ShowRehire(true);
    WalkTo(standingBlock, nullptr);
}

// Places the cat directly instead of walking it, after resetting its movement. With a null block
// the cat keeps its position, but currentBlock still becomes null.
void HireCat::StopByNext(BlockItem* standingBlock)
{
    ShowRehire(true);
    ResetMoveData();
    currentBlock = standingBlock;
    if (standingBlock)
        transform().SetPosition(standingBlock->blockPosition);
    InitData();
}

void HireCat::Extend() { ShowRehire(false); }

void HireCat::ShowRehire(bool on)
{
    if (rehireButton)
        rehireButton->gameObject().SetActive(on);
    if (timeGauge)
        timeGauge->SetActive(!on);
}

bool HireCat::RehireShown() const { return rehireButton && rehireButton->gameObject().activeSelf(); }

bool HireCat::TimeGaugeShown() const { return timeGauge && timeGauge->activeSelf(); }

void HireCat::Update()
{
    if (!timeGaugeFill || !TimeGaugeShown())
        return;
    const float length = HireSystem::Instance().hireTime;
    const float left = DataManager::GetSaveData().hireSystemSaveData.remainHireTime;
    // With 30 left of 120 the gauge is a quarter full. A length of zero shows it empty instead of
    // dividing by zero.
    timeGaugeFill->fillAmount = length > 0 ? std::clamp(left / length, 0.f, 1.f) : 0.f;
}

}  // namespace tov
