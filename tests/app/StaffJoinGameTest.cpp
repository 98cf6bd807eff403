// Staff cats granted in the middle of a running stage of the real game: through an unbought add-cat
// upgrade, or in place of a plain worker once every such upgrade is bought.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/Button.h"
#include "engine/world/Camera.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "progression/hire/ExtendPopup.h"
#include "progression/costume/Costume.h"
#include "progression/hire/HireSystem.h"
#include "service/cooking/Cooking.h"
#include "service/cooking/Food.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "service/guest/Guest.h"
#include "service/cat/HireCat.h"
#include "service/cat/CatManager.h"
#include "service/cat/PartTimeCat.h"
#include "service/cat/StaffCat.h"
#include "support_game/GameRunTest.h"
#include "world/box/AddBox.h"
#include "world/path/BlockItem.h"
#include "world/upgrade/UpgradeManager.h"

namespace tov {
namespace {

SaveData& Save() { return DataManager::GetSaveData(); }
CatManager& Cats() { return CatManager::Instance(); }
UpgradeManager& Upgrades() { return UpgradeManager::Instance(); }
constexpr StageAreaType kFloor = StageAreaType::PartTimeArea;

template <class T>
std::vector<T*> CatsOf()
{
    std::vector<T*> found;
    for (const Ref<Cat>& cat : Cats().catTotalList)
        if (auto* t = dynamic_cast<T*>(cat.get()))
            found.push_back(t);
    return found;
}

/// Area 1 stage 2: the master cat and one plain cat work the floor, and the cooks carry their dishes.
class StaffJoinGameTest : public GameRunTest {
protected:
    void StartOnFloorStage()
    {
        Start();
        Save().gameSaveData.Area = 1;
        Save().gameSaveData.Stage = 2;
        Save().gameSaveData.myCraftingLevelList = {5, 5};
        Save().gameSaveData.myPantrelCompleteList.clear();
        Save().catSaveData = {};
        DataManager::Instance().SaveNow();
        Start();
        ASSERT_EQ(CatsOf<PartTimeCat>().size(), 1u);
    }
    static size_t FirstUnbought(PantrelType kind)
    {
        const auto& rows = Upgrades().barUpdateList;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Type == int(kind) && !Upgrades().IsBought(rows[i]))
                return i;
        return rows.size();
    }
};

// An add-cat upgrade of two cats is still unbought: staff cat 2 stands at once on the floor's first
// box spot and takes the upgrade, which shows as bought, and the upgrade's other cat is offered in a
// box on the next spot.
TEST_F(StaffJoinGameTest, AStaffCatGrantedWhileAnAddCatUpgradeIsUnboughtJoinsAtOnce)
{
    StartOnFloorStage();
    const size_t row = FirstUnbought(PantrelType::Add_Staff);
    ASSERT_LT(row, Upgrades().barUpdateList.size());
    Upgrades().barUpdateList[row].Value2 = 2;
    const std::vector<Ref<BlockItem>> boxSpots = Cats().boxCreateBlockDict[kFloor];
    ASSERT_GE(boxSpots.size(), 2u);

    Cats().GetStaffCat(2);
    EXPECT_TRUE(Cats().calledStaffList.empty());
    const std::vector<StaffCat*> staff = CatsOf<StaffCat>();
    ASSERT_EQ(staff.size(), 1u);
    EXPECT_EQ(staff[0]->transform().position(), boxSpots[0]->blockPosition);
    EXPECT_EQ(staff[0]->areaType, kFloor);
    EXPECT_EQ(Save().catSaveData.staffList.at(0).enterType, StaffData::StaffType::PartTime);
    EXPECT_TRUE(Save().gameSaveData.myPantrelCompleteList.at(row));
    ASSERT_EQ(Cats().catBoxList.size(), 1u);
    EXPECT_EQ(Cats().catBoxList[0]->transform().position(), boxSpots[1]->blockPosition);
    EXPECT_EQ(CatsOf<PartTimeCat>().size(), 1u) << "no worker is replaced";
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// With every add-cat upgrade bought, staff cat 2 waits until the plain floor cat has handed a dish
// over or taken an order; then that cat is gone and staff cat 2 works in its place. The guests go
// on being served.
TEST_F(StaffJoinGameTest, AStaffCatGrantedWithEveryAddCatUpgradeBoughtReplacesThePlainWorker)
{
    StartOnFloorStage();
    for (size_t row = FirstUnbought(PantrelType::Add_Staff); row < Upgrades().barUpdateList.size();
         row = FirstUnbought(PantrelType::Add_Staff)) {
        const BarUpdateData bought = Upgrades().barUpdateList[row];
        GameManager::GetMoney(Upgrades().GetPrice(bought), false);
        ASSERT_TRUE(Upgrades().Upgrade(bought, 0));
    }
    for (const Ref<CatBox>& box : std::vector(Cats().catBoxList))
        if (box)
            box->Interact();
    Run(3);
    const std::vector<PartTimeCat*> plain = CatsOf<PartTimeCat>();
    ASSERT_GE(plain.size(), 2u);
    ASSERT_FALSE(Upgrades().RemainUpgrade());

    Cats().GetStaffCat(2);
    EXPECT_EQ(Cats().calledStaffList.size(), 1u);
    EXPECT_TRUE(CatsOf<StaffCat>().empty());
    for (int i = 0; i < 120 * 60 && !Cats().calledStaffList.empty(); ++i)
        Run(kFrame);
    ASSERT_TRUE(Cats().calledStaffList.empty()) << "a plain worker finished a job within two minutes";
    ASSERT_EQ(CatsOf<StaffCat>().size(), 1u);
    EXPECT_EQ(CatsOf<PartTimeCat>().size(), plain.size() - 1);
    const auto gone = [](PartTimeCat* c) { return !c->gameObject().activeSelf(); };
    const int hidden = int(std::ranges::count_if(plain, gone));
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Save().catSaveData.staffList.at(0).enterType, StaffData::StaffType::PartTime);

    const BigInt coins = GameManager::GetMoneyAmount();
    Run(60);
    EXPECT_GT(GameManager::GetMoneyAmount(), coins) << "the guests still pay";
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

/// The hired cat's jobs on a stage whose floor cats take the orders, cook and carry the dishes.
/// On its way to a guest's order counter or there: the guest orders until the gauge is full.
bool TakesAnOrder(const HireCat& cat) { return cat.myGuest && cat.myGuest->ordering && !cat.myFood; }
bool Cooks(const HireCat& cat)
{
    for (const Ref<CookingTable>& table : CookingTableManager::Instance().GetCookingTableList())
        if (table)
            for (const Ref<Cooking>& spot : table->GetCookingTotalList())
                if (spot && spot->currentMakingCat.get() == &cat)
                    return true;
    return false;
}
bool Carries(const HireCat& cat) { return bool(cat.myFood); }

/// Takes the idle floor cats but the hired one off their idle list, as the dispatcher would.
void HoldOthers(const HireCat& hired, std::vector<Cat*>& held)
{
    Cat* hiredIdle = nullptr;
    for (Cat* taken = nullptr; Cats().CheckReadyCat(kFloor, taken);)
        (taken == &hired ? hiredIdle : held.emplace_back()) = taken;
    if (hiredIdle)
        Cats().ReturnCat(*hiredIdle);
}

// The hire runs out, or is given up in its extension, while the hired cat takes an order, cooks or
// carries a dish. It finishes that job before it steps aside or goes back to its pool, and the guest
// whose job it held is served after all.
TEST_F(StaffJoinGameTest, AHiredCatLeavingMidJobLeavesNoGuestWaiting)
{
    struct Case {
        const char* job;
        std::function<bool(const HireCat&)> holds;
        bool givenUp;
    };
    const Case cases[] = {
        {"taking an order, hire over", TakesAnOrder, false},
        {"cooking, hire over", Cooks, false},
        {"carrying, hire over", Carries, false},
        {"taking an order, given up", TakesAnOrder, true},
        {"cooking, given up", Cooks, true},
        {"carrying, given up", Carries, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        StartOnFloorStage();
        HireSystem& hire = HireSystem::Instance();
        hire.hireTime = 600;
        hire.currentStaffData.Cat = 3;
        hire.currentStaffData.hatCostume = Costume::Preview(1, 1);
        Save().hireSystemSaveData.remainHireTime = 300;
        (c.givenUp ? hire.extendRoutine : hire.hireRoutine) = true;
        Cats().HireCat();
        const Ref<HireCat> cat = Cats().hireCat;
        ASSERT_TRUE(cat);
        const Ref<BlockItem> spot = Cats().hireCatStandingBlock;
        // The other floor cats are kept from new jobs until the hired cat holds the one wanted.
        std::vector<Cat*> held;
        for (int i = 0; i < 180 * 60 && !c.holds(*cat); ++i) {
            HoldOthers(*cat, held);
            Run(kFrame);
        }
        ASSERT_TRUE(c.holds(*cat)) << "the hired cat got the job within three minutes";
        const Ref<Guest> guest = cat->myGuest;
        ASSERT_TRUE(guest);

        if (c.givenUp)
            Cats().ReturnHireCat();
        Save().hireSystemSaveData.remainHireTime = 0;
        hire.hireRoutine = hire.extendRoutine = false;
        Cats().HireEnd();
        for (Cat* other : held)
            Cats().ReturnCat(*other);
        Run(kFrame);
        EXPECT_TRUE(c.holds(*cat) || !cat->myGuest) << "it is not taken from its job";
        bool served = false;
        for (int i = 0; i < 120 * 60 && !served; ++i) {
            Run(kFrame);
            served = guest->IsServed();
        }
        EXPECT_TRUE(served) << "the guest got every dish within two minutes";
        Run(10);
        if (c.givenUp) {
            EXPECT_EQ(Cats().hireCat.get(), nullptr);
            EXPECT_TRUE(cat->InPool());
        } else {
            EXPECT_EQ(Cats().hireCat.get(), cat.get());
            EXPECT_EQ(cat->transform().position(), spot->blockPosition);
            EXPECT_TRUE(cat->RehireShown());
        }
        EXPECT_FALSE(std::ranges::any_of(Cats().catTotalList,
                                         [&](const Ref<Cat>& w) { return w.get() == cat.get(); }));
        EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
    }
}

// A stage built in the cool-down: the hired cat stands aside, and a finger on its re-hire button
// offers to keep it for longer.
TEST_F(StaffJoinGameTest, TheRehireButtonOfTheCatStandingAsideOffersTheExtension)
{
    StartOnFloorStage();
    HireSystem::Instance().currentStaffData.Cat = 3;
    Cats().DelayHireCat();
    HireCat* hire = Cats().hireCat.get();
    ASSERT_NE(hire, nullptr);
    ASSERT_TRUE(hire->RehireShown());
    // The camera looks straight at the cat, so that no screen covers its button.
    Camera& camera = *Camera::main();
    const glm::vec3 button = hire->rehireButton->transform().position();
    camera.transform().SetPosition({button.x, button.y, camera.transform().position().z});
    Run(kFrame);
    const glm::vec2 at = Letterbox::Current().CanvasToOutput(camera.WorldToCanvasPoint(button));
    app->Inject({InputEvent::Kind::PointerDown, at, 0, {}});
    Run(kFrame);
    app->Inject({InputEvent::Kind::PointerUp, at, 0, {}});
    Run(0.5f);
    const ExtendPopup* popup = UIHandler::GetPopup<ExtendPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
}

}  // namespace
}  // namespace tov
