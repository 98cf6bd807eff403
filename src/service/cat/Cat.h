#pragma once
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "engine/core/Object.h"
#include "foundation/data/BigInt.h"
#include "platform/Geometry.h"
#include "world/move/MovingEntity.h"
#include "world/stage/StageAreaType.h"

namespace tov {

struct CostumeWorkValues;

class Cooking;
class Food;
class GameObject;
class Guest;
class Image;
class Serving;
class SkeletonRenderer;
class Text;
class Transform;
struct ServingData;

/// A worker of the stage, pooled and placed by the cat manager. It works in one area and does one
/// job at a time (take an order, cook, carry a dish, serve from the pass); at the end of a job it
/// hands itself back to its area's idle list. Its body, animation names, gauge, price tag and dish
/// anchors come from its template.
class Cat : public MovingEntity {
public:
    StageAreaType areaType = StageAreaType::None;
    /// Divides the cooking time of its dishes.
    float makingSpeed = 1;
    /// Chances, 0 to 1: added to the perfect-dish chance, and of a dish made at once.
    float perfectCook = 0;
    float immediateCook = 0;
    /// Multiplies the price of the dishes it cooks.
    float profitability = 1;

    /// The gauge shown over the cat while a guest orders or while it cooks, and its fill.
    Ref<GameObject> interactionObject;
    Ref<Image> interactionFillImage;
    /// The price tag shown while it carries a dish.
    Ref<GameObject> foodUIObj;
    Ref<Text> foodPriceText;

    Ref<Guest> myGuest;
    Ref<tov::Serving> myServing;
    Ref<Food> myFood;
    /// Where a carried dish is held facing the viewer, and facing away.
    Ref<Transform> foodFrontTrm;
    Ref<Transform> foodBackTrm;
    Ref<SkeletonRenderer> skeleton;

    std::string idleAnimation = "idle";
    std::string sleepAnimation = "sleep";
    std::string moveAnimation_front = "walk";
    std::string moveAnimation_back = "walk_back";
    std::string servingAnimation_front = "serve";
    std::string servingAnimation_back = "serve_back";
    std::string cookingAnimation_front = "cook";
    std::string cookingAnimation_back = "cook_back";
    std::string cookingAnimation_side = "cook_side";

    /// The fur skin the body is drawn in; every dressing starts from it.
    std::string bodySkin;

    /// The cat's own default walking and arrival actions; a walk is given them (or a carrying form)
    /// when it starts.
    Action movingAction;
    Action arriveAction;

    /// Binds the body, the gauge, the price tag and the dish anchors among the children.
    void Init() override;
    void Setting() override {}
    /// Back to the pool: the walk stops and the path is cleared.
    void Resetting() override;
    /// Stands on `start`, drawn by its height, with the default actions.
    void InitMoveData(BlockItem* start) override;
    /// Sets the four work values.
    virtual void ValueSetting() = 0;
    /// The area's walking speed times the cat's own costume bonus, and the work values from its
    /// costume bonuses: what a dressed cat and the hired cat both do.
    void TakeCostumeMoveData(const CostumeWorkValues& values);
    void TakeCostumeValues(const CostumeWorkValues& values);
    /// Places the cat idle on a waypoint of its work area.
    virtual void SetData(BlockItem* _block, StageAreaType _type);
    /// Grows in from nothing.
    void SpawnTween();

    /// Walks to the order counter of the guest's table and takes the order there.
    void ReceiveOrder(Guest& _guest);
    /// Reserves the cooking spot at once, walks there, faces it and cooks the guest's dish.
    void MakeCook(Cooking& _cooking, Guest& _guest);
    /// Takes a dish it has just cooked at a table of `_cookingType` and carries it on.
    virtual void GetFood(Food& _food, StageAreaType _cookingType);
    /// Walks to the floor side of the spot that holds the dish and serves it from there.
    void ReceiveServing(const ServingData& _serving);
    /// Carries the dish of a pass record to its guest.
    void Serving(const ServingData& _serving);
    /// Carries the dish to the serving pass.
    void MakeOut();
    /// Carries the dish to its guest's table.
    void Deliver();
    /// Idle after a job: sleeps where it stands.
    void Rest();
    /// True when a called staff cat took this cat's place.
    bool CheckSpawnStaff();

    virtual void UpdateInteractionUI(float _amount, Color color);
    virtual void InteractionUISet(bool _on);
    void FoodUISet(bool _on);
    /// Takes the dish it holds up: facing front, the gauge put away, the dish's price tag shown.
    void HoldFood();
    void SetFoodUIPrice(const BigInt& _price);
    /// The speed-wings look is template data only.
    virtual void OnWingBuff(bool _on) {}
    void InitData();
    /// Wears the fur and then the named skins (later ones win).
    void Dress(std::vector<std::string> skins);

    /// Turns to a cooking spot at `spot`: back, front, or side (mirrored when it lies straight left).
    void FaceSpot(glm::vec3 spot);
    /// The animation playing on track 0, or empty.
    std::string CurrentAnimation() const;

    /// bodySkin="ginger" and the animation names: idleAnimation="idle" sleepAnimation="sleep" ...
    void Configure(const Properties& props) override;

protected:
    bool WalksAsCat() const override { return true; }
    /// Plays a looping animation on track 0 unless it already plays.
    void PlayLoop(const std::string& name);
    /// The default walking action: draw order by height, walking or carrying animation.
    void WalkStep();
    /// The carrying walk's step: the default one, then the dish in front of or behind the cat.
    void CarryStep();
    /// Starts a walk to `block` carrying the dish; `then` runs after the default arrival.
    void CarryTo(BlockItem* block, Action then);
    /// Starts a walk to `block` with the default actions; `then` runs after the default arrival.
    void WalkTo(BlockItem* block, Action then);
    /// Ends a delivery: a called staff cat takes over or the cat goes idle.
    void FinishJob();
    /// The dish leaves the cat's paws for its guest, who pays for it.
    void HandOver();
};

}  // namespace tov
