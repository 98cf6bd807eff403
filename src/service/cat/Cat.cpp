#include "service/cat/Cat.h"
#include "service/cat/CostumeWorkValues.h"
#include <cmath>
#include <glm/geometric.hpp>
#include "commerce/challenge/ChallengeEvent.h"
#include "commerce/event/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/core/PoolManager.h"
#include "foundation/skeleton/SSkeleton.h"
#include "foundation/util/SUtil.h"
#include "service/cat/CatManager.h"
#include "service/cat/ChefCat.h"
#include "service/cat/PartTimeCat.h"
#include "service/cooking/Cooking.h"
#include "service/cooking/Food.h"
#include "service/dining/GuestTableManager.h"
#include "service/dining/Seat.h"
#include "service/guest/Guest.h"
#include "service/order/OrderManager.h"
#include "service/serving/Serving.h"
#include "service/serving/ServingTable.h"
#include "world/path/BlockItem.h"
#include "world/stage/StageManager.h"

namespace tov {

namespace {
constexpr float kSpawnSeconds = 0.4f;
/// Closer than this the cat stands on the spot and keeps the way it faced.
constexpr float kSameSpot = 0.00001f;
/// How near the facing must be to a straight direction (squared distance).
constexpr float kStraight = 1e-10f;
/// Stages whose kitchen dishes go straight to the guest.
constexpr int kDirectServeMapType = 1;

bool Near(glm::vec2 a, glm::vec2 b)
{
    const glm::vec2 d = a - b;
    return glm::dot(d, d) < kStraight;
}

bool MapTypeIsDirect()
{
    return StageManager::Instance().currentStageData.Map_Type == kDirectServeMapType;
}
}  // namespace

void Cat::Configure(const Properties& props)
{
    PoolableMono::Configure(props);
    props.Read("bodySkin", bodySkin);
    props.Read("idleAnimation", idleAnimation);
    props.Read("sleepAnimation", sleepAnimation);
    props.Read("moveAnimation_front", moveAnimation_front);
    props.Read("moveAnimation_back", moveAnimation_back);
    props.Read("servingAnimation_front", servingAnimation_front);
    props.Read("servingAnimation_back", servingAnimation_back);
    props.Read("cookingAnimation_front", cookingAnimation_front);
    props.Read("cookingAnimation_back", cookingAnimation_back);
    props.Read("cookingAnimation_side", cookingAnimation_side);
}

void Cat::Init()
{
    GameObject& self = gameObject();
    if (!skeleton)
        skeleton = self.GetComponentInChildren<SkeletonRenderer>(true);
    if (GameObject* gauge = self.FindDeep("interaction")) {
        interactionObject = gauge;
        if (GameObject* fill = gauge->FindDeep("fill"))
            interactionFillImage = fill->GetComponent<Image>();
    }
    if (GameObject* tag = self.FindDeep("foodUI")) {
        foodUIObj = tag;
        foodPriceText = tag->GetComponentInChildren<Text>(true);
    }
    if (GameObject* front = self.FindDeep("foodFront"))
        foodFrontTrm = &front->transform();
    if (GameObject* back = self.FindDeep("foodBack"))
        foodBackTrm = &back->transform();
}

void Cat::Resetting() { ResetMoveData(); }

void Cat::InitMoveData(BlockItem* start)
{
    MovingEntity::InitMoveData(start);
    if (skeleton && start)
        skeleton->sortingOrder = SUtil::GetSortingLayer(start->blockPosition.y);
    movingAction = [this] { WalkStep(); };
    arriveAction = [this] { PlayLoop(idleAnimation); };
}

void Cat::SetData(BlockItem* _block, StageAreaType _type)
{
    areaType = _type;
    InitMoveData(_block);
    SetMoveData();
    ResetMoveData();
    ValueSetting();
    InteractionUISet(false);
    FoodUISet(false);
    if (myFood) {
        // A dish left in the paws from an earlier stage goes with the cat's new start.
        gameObject().scene().Destroy(myFood->gameObject());
        myFood = nullptr;
    }
    myBlockList.clear();
    myGuest = nullptr;
    if (_block)
        transform().SetPosition(_block->blockPosition);
    PlayLoop(idleAnimation);
}

void Cat::SpawnTween()
{
    transform().SetLocalScale(0.0f);
    Tweens::Scale(transform(), 1.0f, kSpawnSeconds);
}

void Cat::PlayLoop(const std::string& name)
{
    if (!skeleton || !skeleton->valid() || name.empty() || CurrentAnimation() == name)
        return;
    skeleton->state().SetAnimation(0, name, true);
}

std::string Cat::CurrentAnimation() const
{
    if (!skeleton || !skeleton->valid())
        return {};
    const AnimationState::TrackEntry* entry = skeleton->state().GetCurrent(0);
    return entry && entry->animation ? entry->animation->name : std::string();
}

void Cat::WalkStep()
{
    if (skeleton)
        skeleton->sortingOrder = SUtil::GetSortingLayer(transform().position().y);
    if (myFood)
        PlayLoop(isBack ? servingAnimation_back : servingAnimation_front);
    else
        PlayLoop(isBack ? moveAnimation_back : moveAnimation_front);
}

void Cat::CarryStep()
{
    WalkStep();
    if (!myFood)
        return;
    Transform* hold = isBack ? foodBackTrm.get() : foodFrontTrm.get();
    if (hold == nullptr)
        hold = &transform();
    if (&myFood->transform() != hold && myFood->gameObject().parent() != &hold->gameObject())
        myFood->gameObject().SetParent(&hold->gameObject(), false);
    myFood->transform().SetLocalPosition({0, 0, 0});
    const int order = skeleton ? skeleton->sortingOrder : 0;
    // Run every frame of the walk: the list is kept from one step to the next, so it allocates nothing.
    static std::vector<SpriteRenderer*> sprites;
    sprites.clear();
    myFood->gameObject().GetComponentsInChildren(sprites, true);
    // On the body's own layer, or the body would hide the dish whichever way the cat faces.
    for (SpriteRenderer* sprite : sprites) {
        if (skeleton)
            sprite->sortingLayer = skeleton->sortingLayer;
        sprite->sortingOrder = isBack ? order - 1 : order + 1;
    }
}

void Cat::WalkTo(BlockItem* block, Action then)
{
    Move([this, then = std::move(then)] {
        arriveAction();
        if (then)
            then();
    }, block, movingAction);
}

void Cat::CarryTo(BlockItem* block, Action then)
{
    Move([this, then = std::move(then)] {
        arriveAction();
        if (then)
            then();
    }, block, [this] { CarryStep(); });
}

void Cat::ReceiveOrder(Guest& _guest)
{
    myGuest = &_guest;
    BlockItem* counter = _guest.mySeat ? _guest.mySeat->GetOrderCounterBlock() : nullptr;
    // At the counter the dispatcher takes the order; the guest's gauge then releases the cat.
    WalkTo(counter, [this, guest = Ref<Guest>(&_guest)] {
        if (Guest* g = guest.get())
            OrderManager::Instance().Order(*g, *this);
        else
            CatManager::Instance().ReturnCat(*this);
    });
}

void Cat::MakeCook(Cooking& _cooking, Guest& _guest)
{
    myGuest = &_guest;
    // The spot is the cat's from now on, though it is still walking there.
    _cooking.isCooking = true;
    WalkTo(_cooking.cookingBlockItem.get(), [this, spot = Ref<Cooking>(&_cooking)] {
        Cooking* cooking = spot.get();
        if (cooking == nullptr) {
            CatManager::Instance().ReturnCat(*this);
            return;
        }
        // Facing first: a dish made at once is taken up within the cook's call.
        FaceSpot(cooking->transform().position());
        cooking->Cook(*this);
    });
}

void Cat::FaceSpot(glm::vec3 spot)
{
    glm::vec2 d = glm::vec2(spot) - glm::vec2(transform().position());
    const float length = glm::length(d);
    d = length < kSameSpot ? glm::vec2(0) : d / length;
    glm::vec3 scale = skeleton ? skeleton->transform().localScale() : glm::vec3(1);
    scale.x = std::abs(scale.x);
    if (Near(d, {0, 1})) {
        PlayLoop(cookingAnimation_back);
    } else if (Near(d, {0, -1})) {
        PlayLoop(cookingAnimation_front);
    } else {
        PlayLoop(cookingAnimation_side);
        if (Near(d, {-1, 0}))
            scale.x = -scale.x;
    }
    if (skeleton)
        skeleton->transform().SetLocalScale(scale);
}

void Cat::TakeCostumeMoveData(const CostumeWorkValues& values)
{
    moveSpeed = CatManager::Instance().GetMoveSpeed(areaType) * values.moveSpeed_CostumeValue;
}

void Cat::TakeCostumeValues(const CostumeWorkValues& values)
{
    makingSpeed = values.makingSpeed_CostumeValue;
    perfectCook = values.perfectFood_CostumeValue;
    immediateCook = values.instantFood_CostumeValue;
    profitability = 1;
}

void Cat::HoldFood()
{
    // It carries facing the way it walks, never mirrored from the cooking spot's side.
    if (skeleton) {
        glm::vec3 scale = skeleton->transform().localScale();
        scale.x = std::abs(scale.x);
        skeleton->transform().SetLocalScale(scale);
    }
    InteractionUISet(false);
    FoodUISet(true);
    if (myFood)
        SetFoodUIPrice(myFood->price);
}

void Cat::GetFood(Food& _food, StageAreaType _cookingType)
{
    myFood = &_food;
    HoldFood();
    if (MapTypeIsDirect() || _cookingType != StageAreaType::ChefArea)
        Deliver();
    else
        MakeOut();
}

void Cat::Deliver()
{
    BlockItem* counter = myGuest && myGuest->mySeat ? myGuest->mySeat->GetCounterBlockItem() : nullptr;
    CarryTo(counter, [this] {
        HandOver();
        if (ChallengeEvent* challenge = EventManager::challengeEvent.get())
            challenge->SetValue(eChallengeType::Order, 1);
        FinishJob();
    });
}

void Cat::MakeOut()
{
    OrderManager& orders = OrderManager::Instance();
    myServing = orders.GetNearServing(*this);
    if (!myServing) {
        // A stage without a serving pass would keep the guest waiting for ever: after the error
        // line the cook carries the dish to the table itself.
        if (myGuest && myFood)
            orders.MakeOut(*myGuest, *myFood, this, nullptr);
        Deliver();
        return;
    }
    CarryTo(myServing->chefBlock.get(), [this] {
        Guest* guest = myGuest.get();
        Food* food = myFood.get();
        if (guest == nullptr || food == nullptr
            || !OrderManager::Instance().MakeOut(*guest, *food, this, myServing.get())) {
            Deliver();
            return;
        }
        myFood = nullptr;
        FoodUISet(false);
        if (ChallengeEvent* challenge = EventManager::challengeEvent.get())
            challenge->SetValue(eChallengeType::Order, 1);
        // A cook that lays its dish down is never replaced by a called staff cat here.
        CatManager::Instance().ReturnCat(*this);
    });
}

void Cat::ReceiveServing(const ServingData& _serving)
{
    BlockItem* side = _serving.serving ? _serving.serving->partBlock.get() : nullptr;
    WalkTo(side, [this, record = _serving] {
        if (ServingTable* pass = GuestTableManager::Instance().servingTable.get())
            pass->RemoveServingData(record);
        Serving(record);
    });
}

void Cat::Serving(const ServingData& _serving)
{
    myGuest = _serving.guest;
    myFood = _serving.food;
    if (myFood)
        myFood->ObjectSetting(transform(), false);
    HoldFood();
    BlockItem* counter = myGuest && myGuest->mySeat ? myGuest->mySeat->GetCounterBlockItem() : nullptr;
    // No challenge count here: the dish was counted when it was laid on the pass.
    CarryTo(counter, [this] {
        HandOver();
        FinishJob();
    });
}

void Cat::HandOver()
{
    Food* food = myFood.get();
    Guest* guest = myGuest.get();
    myFood = nullptr;
    FoodUISet(false);
    if (food == nullptr)
        return;
    // The guest books and pays for the dish and returns it to its pool.
    if (guest != nullptr)
        guest->Deliver(*food);
    else
        PoolManager::Push(*food);
}

void Cat::FinishJob()
{
    if (!CheckSpawnStaff())
        CatManager::Instance().ReturnCat(*this);
}

void Cat::Rest() { PlayLoop(sleepAnimation); }

bool Cat::CheckSpawnStaff()
{
    CatManager& cats = CatManager::Instance();
    if (cats.calledStaffList.empty())
        return false;
    // Only a plain worker of the master cat's kind gives its place to a called staff cat.
    const int masterArea = StageManager::Instance().currentStageData.User_Type;
    const bool kitchenMaster = masterArea == int(StageAreaType::ChefArea);
    const bool plainOfMastersKind =
        kitchenMaster ? dynamic_cast<ChefCat*>(this) != nullptr : dynamic_cast<PartTimeCat*>(this) != nullptr;
    return plainOfMastersKind && cats.ChangeCat(this);
}

void Cat::UpdateInteractionUI(float _amount, Color color)
{
    if (!interactionFillImage)
        return;
    interactionFillImage->fillAmount = _amount;
    interactionFillImage->color = color;
}

void Cat::InteractionUISet(bool _on)
{
    if (interactionObject)
        interactionObject->SetActive(_on);
}

void Cat::FoodUISet(bool _on)
{
    if (foodUIObj)
        foodUIObj->SetActive(_on);
}

void Cat::SetFoodUIPrice(const BigInt& _price)
{
    if (foodPriceText)
        foodPriceText->SetText(SUtil::GetMoneyText(_price));
}

void Cat::InitData() { PlayLoop(idleAnimation); }

void Cat::Dress(std::vector<std::string> skins)
{
    if (!skeleton || !skeleton->valid())
        return;
    if (!bodySkin.empty())
        skins.insert(skins.begin(), bodySkin);
    SSkeleton::SetMixMatchSkin(skeleton->skeleton(), skins);
}

}  // namespace tov
