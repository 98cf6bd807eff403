/*
 * Builds a table's seats, counters and tip point from stage data, and decides whether a served
 * dish leaves a tip. Load creates the children, Init hides the table and links them, and On shows
 * it. A dish reaches TipSetting through its seat; from there SpawnTip either takes a coin from the
 * pool or grows the one already lying here. The link myTip is shared with Tip, which clears it
 * when the coin is collected.
 */
#include "service/dining/Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "service/dining/Counter.h"
#include "service/dining/GuestTable.h"
#include "service/dining/Seat.h"
#include "service/dining/Tip.h"
#include "foundation/core/PoolManager.h"
#include "foundation/data/Global.h"
#include "foundation/sound/MGSound.h"
#include "foundation/util/SUtil.h"
#include "progression/collection/CollectionSystem.h"
#include "progression/costume/CostumeManager.h"
#include "progression/tutorial/TutorialIDGroup.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/WorldDialogUI.h"
#include "world/stage/StageManager.h"
#include "world/map/StageJsonData.h"
#include "world/path/BlockItem.h"

namespace tov {

namespace {
// Where a tip lies, above the table's own point.
constexpr glm::vec3 kTipOffset{0, 0.35f, 0};
// This one collection entry serves twice: its buff value is the chance of a tip, and its level
// must be at least 1 before the scripted tip appears.
constexpr int32_t kTipChanceEntry = 1;
// The stage where the player meets the tip, and the one scripted tip it gives.
constexpr int kTipTutorialArea = 1;
constexpr int kTipTutorialStage = 2;
// The bubble that points at that tip: its text, when it comes, where and for how long.
constexpr const char* kTipDialogKey = "tutorial_17";
constexpr float kTipDialogAfter = 3.f;
constexpr float kTipDialogOffset = 0.04f;
constexpr float kTipDialogDelay = -1.f;
constexpr float kTipDialogSeconds = 9999.f;
}  // namespace

void Table::Load(const TableJson& json)
{
    transform().SetLocalPosition({json.localPos.x, json.localPos.y, 0});
    tableIndex = json.tableIndex;
    if (!tipTrm) {
        GameObject& tip = gameObject().scene().Create("TipPoint", &gameObject());
        tip.transform().SetLocalPosition(kTipOffset);
        tipTrm = &tip.transform();
    }
    // Seats are appended in the order of the data, so a place in the list need not equal the
    // seat's seatIndex.
    for (const SeatJson& seat : json.seatList)
        seatList.push_back(&LoadSeat(seat));
    for (const SeatJson& seat : json.orderSeatList)
        orderSeatList.push_back(&LoadSeat(seat));
    seatCounter = &LoadCounter(json.seatCounter);
    orderSeatCounter = &LoadCounter(json.orderSeatCounter);
}

void Table::Init(GuestTable& _guestTable)
{
    // Hiding the table does not hold up the setup below, because the Init calls are made directly
    // on its children.
    gameObject().SetActive(false);
    guestTable = &_guestTable;
    for (Seat* seat : seatList)
        seat->Init(*this);
    for (Seat* seat : orderSeatList)
        seat->Init(*this);
    if (seatCounter)
        seatCounter->Init();
    if (orderSeatCounter)
        orderSeatCounter->Init();
}

void Table::On()
{
    gameObject().SetActive(true);
}

Seat& Table::MakeSeat()
{
    // Being a child of the table makes the seat's loaded position relative to it, and lets the
    // seat appear and vanish with it.
    GameObject& object = gameObject().scene().Create("Seat", &gameObject());
    object.AddComponent<SpriteRenderer>();
    return object.AddComponent<Seat>();
}

Counter& Table::MakeCounter()
{
    GameObject& object = gameObject().scene().Create("Counter", &gameObject());
    object.AddComponent<SpriteRenderer>();
    return object.AddComponent<Counter>();
}

Seat& Table::LoadSeat(const SeatJson& json)
{
    Seat& seat = MakeSeat();
    seat.Load(json);
    return seat;
}

Counter& Table::LoadCounter(const CounterJson& json)
{
    Counter& counter = MakeCounter();
    counter.Load(json);
    return counter;
}

BlockItem* Table::GetCounterBlockItem() const
{
    return seatCounter ? seatCounter->GetCounterBlock() : nullptr;
}

BlockItem* Table::GetOrderCounterBlockItem() const
{
    return orderSeatCounter ? orderSeatCounter->GetCounterBlock() : nullptr;
}

GuestTable* Table::GetGuestTable() const
{
    return guestTable.get();
}

Counter* Table::SeatCounter() const
{
    return seatCounter.get();
}

Counter* Table::OrderSeatCounter() const
{
    return orderSeatCounter.get();
}

Transform* Table::TipTrm() const
{
    return tipTrm.get();
}

void Table::TipSetting(const BigInt& _price)
{
    StageManager& stage = StageManager::Instance();
    if (!stage.CheckStage(kTipTutorialArea, kTipTutorialStage)) {
        // The cast drops any fraction, so a buff value of 12.7 counts as 12.
        const int chance = static_cast<int>(CollectionSystem::Instance().GetCollectionBuffValue(kTipChanceEntry));
        if (SUtil::RandomFunc(chance)
            && stage.CheckMoreStage(kTipTutorialArea, Global::GetDefineIntValue("TIP_START_STAGE")))
            SpawnTip(_price);
        return;
    }
    TutorialManager& tutorial = TutorialManager::Instance();
    // No dice are rolled for the scripted tip. It needs the CollectionBtn tutorial done, the Tip
    // tutorial not yet done, no tutorial running and the collection entry owned; otherwise the
    // dish leaves nothing.
    if (!tutorial.CheckSucceedTutorial(TutorialIDGroup::CollectionBtn)
        || tutorial.CheckSucceedTutorial(TutorialIDGroup::Tip) || tutorial.OnTutorial()
        || CollectionSystem::Instance().GetCollectionSaveData(kTipChanceEntry).Level < 1)
        return;
    // The callbacks below hold a Ref, not a plain pointer, because they run later, when the tip
    // may be gone.
    Ref<Tip> tip = SpawnTip(_price);
    // A moment later the tip gets a bubble that says to tap it, which goes with the tip.
    tutorial.DelayFunc([tip] {
        // The player may have tapped the tip during the three seconds of waiting, and then no
        // bubble must be made.
        if (!tip || !tip->gameObject().activeInHierarchy())
            return;
        TutorialManager& later = TutorialManager::Instance();
        Ref<WorldDialogUI> bubble = later.SetDialog(kTipDialogKey, tip->transform(), kTipDialogOffset,
                                                    kTipDialogOffset, kTipDialogDelay, kTipDialogSeconds);
        later.WaitUntilFunc([tip] { return !tip || !tip->gameObject().activeInHierarchy(); },
                            [bubble] {
                                if (bubble)
                                    bubble->gameObject().scene().Destroy(bubble->gameObject());
                            },
                            0);
    }, kTipDialogAfter);
    // The tutorial counts as done as soon as the tip is placed, without waiting for the tap, so
    // the next dish stops at the check above and no second scripted tip comes.
    tutorial.SucceedTutorial({TutorialIDGroup::Tip});
    tutorial.OpenLobbyAdReward();
}

Tip* Table::SpawnTip(const BigInt& _price)
{
    // A table holds one tip at a time. While myTip is set, a new dish adds to that coin, and the
    // pool is asked only after Interact has cleared the link.
    if (!myTip) {
        Transform* point = tipTrm.get();
        const glm::vec3 at = point ? point->position() : transform().position();
        Tip* tip = PoolManager::Pop<Tip>(at, point ? &point->gameObject() : &gameObject());
        if (tip == nullptr)
            return nullptr;
        myTip = tip;
        // The link must be in place before Set, which finds the draw height through the table.
        tip->LinkSeat(*this);
    }
    Tip* tip = myTip.get();
    // The costume factor is applied before the tip's own rate and multiplier: a price of 100 with
    // a factor of 2 hands 200 to Set.
    tip->Set(SUtil::Multiply(_price, CostumeManager::Instance().orderRequire_Costume));
    MGSound::instance().PlayEff("Item_Drop");
    return tip;
}

}  // namespace tov
