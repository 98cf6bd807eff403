/*
 * Drives a car guest along its waypoints: it keeps a distance from the car ahead, turns through a
 * row of pictures at corners and shows a matching driver. InitMoveData finds the renderers,
 * dresses the car and installs CarStep as the moving action. Each step sets movable, then the
 * picture, then the driver, who depends on that picture. ArriveNextBlock prepares a turn that
 * CarPicture plays by distance driven, and GoHome sends the car to the end waypoint and back to
 * the pool.
 */
#include "service/guest/CarGuest.h"
#include <algorithm>
#include <cmath>
#include <sstream>
#include <glm/geometric.hpp>
#include "engine/asset/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/core/PoolManager.h"
#include "foundation/util/Extension.h"
#include "foundation/util/SUtil.h"
#include "service/guest/GuestManager.h"
#include "world/path/BlockItem.h"

namespace tov {

namespace {
// A corner needs the next waypoint this far off in both directions.
constexpr float kTurnOffset = 0.1f;

const Sprite* Picture(const std::string& name)
{
    // An empty name gives null, which the drawing code takes as having no such picture.
    return name.empty() ? nullptr : &Resources::GetSprite(name);
}

// Names are separated by white space and keep their order, which is the order a turn shows them
// in.
std::vector<const Sprite*> Pictures(const std::string& names)
{
    std::vector<const Sprite*> out;
    std::istringstream words(names);
    for (std::string name; words >> name;)
        out.push_back(Picture(name));
    return out;
}
}  // namespace

void CarGuest::Configure(const Properties& props)
{
    Guest::Configure(props);
    std::string text;
    // A picture is replaced only when Read reports the property; otherwise the present one stays.
    if (props.Read("right", text))
        right = Picture(text);
    if (props.Read("back", text))
        back = Picture(text);
    if (props.Read("rightToBack", text))
        rightToBack = Pictures(text);
    if (props.Read("backToRight", text))
        backToRight = Pictures(text);
    const auto words = [](const std::string& list) {
        std::vector<std::string> out;
        std::istringstream in(list);
        for (std::string word; in >> word;)
            out.push_back(word);
        return out;
    };
    if (props.Read("colours", text))
        colours = words(text);
    if (props.Read("drivers", text))
        drivers = words(text);
}

void CarGuest::Dress()
{
    constexpr const char* kCars = "StageResources/Car/";
    // Random colours override the configured pictures, and an empty list keeps them. With the
    // colours "red blue", drawing index 1 loads car_blue_right, car_blue_back and car_blue_turn.
    if (!colours.empty()) {
        const std::string car = std::string(kCars) + "car_" + colours[size_t(Random::Range(0, int(colours.size())))];
        right = Picture(car + "_right");
        back = Picture(car + "_back");
        const Sprite* turn = Picture(car + "_turn");
        // The last picture of each list is the one for the new direction, so the car already looks
        // right when the turn ends.
        rightToBack = {turn, back};
        backToRight = {turn, right};
    }
    if (!drivers.empty()) {
        const std::string kind = std::string(kCars) + "driver_" + drivers[size_t(Random::Range(0, int(drivers.size())))];
        driverRight = Picture(kind + "_right");
        driverBack = Picture(kind + "_back");
    }
    if (sr != nullptr && right != nullptr)
        sr->SetSprite(right);
    ShowDriver();
}

void CarGuest::ShowDriver()
{
    if (driver == nullptr || sr == nullptr)
        return;
    // The driver is matched by comparing the car's picture with right and back. A turn picture
    // that is neither hides the driver until the turn is over.
    const Sprite* shown = sr->sprite() == right ? driverRight : sr->sprite() == back ? driverBack : nullptr;
    driver->SetEnabled(shown != nullptr);
    if (shown != nullptr)
        driver->SetSprite(shown);
    driver->sortingOrder = sr->sortingOrder + 1;
}

void CarGuest::Init(Transform& _spawnTransform)
{
    Guest::Init(_spawnTransform);
    // Cars are reused from the pool, so a turn or departure left from the last visit must not
    // carry over.
    rotating = false;
    rotEnding = false;
    leaving = false;
    movable = true;
}

int CarGuest::CurrentBlockIndex() const
{
    // After the last waypoint the index can equal the list's size: with 5 waypoints, 5 becomes 4.
    // An empty list also gives 0, so callers must check before they use it to index.
    return std::clamp(currentBlockIndex, 0, std::max(int(myBlockList.size()) - 1, 0));
}

void CarGuest::InitMoveData(BlockItem* _start)
{
    Guest::InitMoveData(_start);
    if (sr == nullptr) {
        GameObject* body = gameObject().FindDeep("body");
        // A child named body is preferred, so that the driver's renderer is not taken for the
        // car's.
        sr = body ? body->GetComponent<SpriteRenderer>() : gameObject().GetComponentInChildren<SpriteRenderer>(true);
    }
    if (driver == nullptr)
        if (GameObject* seat = gameObject().FindDeep("driver"))
            driver = seat->GetComponent<SpriteRenderer>();
    if (sr != nullptr && _start != nullptr)
        sr->sortingOrder = SUtil::GetSortingLayer(transform().position().y);
    Dress();
    movingAction = [this] { CarStep(); };
    arriveAction = {};
}

// This replaces the base class's version without calling it, so speed rules added there do not
// reach cars.
void CarGuest::SetMoveData() { moveSpeed = GuestManager::Instance().GetMoveSpeed() * kCarSpeedRate; }

bool CarGuest::CarAhead() const
{
    // A departing car does not wait for others, so it cannot be held up on its way out.
    if (leaving || !GuestManager::HasInstance())
        return false;
    const glm::vec3 here = transform().position();
    glm::vec3 way = moveDir;
    // A car that has no direction yet looks towards its current waypoint instead.
    if (glm::dot(way, way) < 1e-6f && currentBlock)
        way = currentBlock->blockPosition - here;
    const float length = glm::length(way);
    // With almost no length there is no direction to look in, and dividing by it would give
    // unusable numbers.
    if (length < 1e-3f)
        return false;
    way /= length;
    const GuestManager& guests = GuestManager::Instance();
    // Departing cars are still on the road, so their list counts too.
    for (const auto* list : {&guests.guestList, &guests.removeGuestList})
        for (const Ref<Guest>& other : *list) {
            const Guest* car = other.get();
            if (car == nullptr || car == this || car->InPool())
                continue;
            // Cars are long from side to side and short from front to back, whichever way they face.
            const glm::vec3 to = car->transform().position() - here;
            // The dot product keeps only cars ahead. For a car driving right, another at offset
            // (-1, 0) gives -1 and is ignored, so two cars in a row do not wait for each other.
            if (glm::dot(to, way) > 0 && std::abs(to.x) < kFollowDistance && std::abs(to.y) < kLaneWidth)
                return true;
        }
    return false;
}

void CarGuest::CarStep()
{
    // This is decided before the renderer check, so cars keep their distance even without a
    // picture.
    movable = !CarAhead();
    if (sr == nullptr)
        return;
    CarPicture();
    ShowDriver();
}

void CarGuest::CarPicture()
{
    const glm::vec3 here = transform().position();
    sr->sortingOrder = SUtil::GetSortingLayer(here.y);
    const int index = CurrentBlockIndex();
    // The direction picks the picture only outside a turn; rotEnding holds the turn's last picture
    // until the next waypoint.
    if (!rotating && !rotEnding && currentBlockIndex < int(myBlockList.size()) && currentBlock) {
        const glm::vec3 d = currentBlock->blockPosition - here;
        const BlockItem* ahead = myBlockList[size_t(index)].get();
        // The longer axis decides. From (0, 0), a waypoint at (0.1, -2) shows back and one at (3,
        // 0.5) shows right, while one above or to the left leaves the picture as it is.
        if (std::abs(d.x) < std::abs(d.y)) {
            if (!(ahead && ahead->blockPosition.y > here.y) && back)
                sr->SetSprite(back);
        } else if (ahead && ahead->blockPosition.x > here.x && right) {
            sr->SetSprite(right);
        }
    }
    if (!rotating)
        return;
    // Progress is measured by distance, not time, so a car that has to wait in a corner also
    // pauses its turn.
    moveDist += glm::distance(prevPos, here);
    prevPos = here;
    if (rotateSpr.empty())
        return;
    // The divisor cannot be zero, because a turn starts only when both offsets exceed kTurnOffset.
    const float t = std::clamp(moveDist / distToTarget, 0.f, 1.f);
    float bound = 0;
    for (size_t i = 0; i < rotateSpr.size(); ++i) {
        bound += sprInterval;
        // Each picture covers an equal share of the way. With two, the interval is 0.5: t 0.3
        // shows the first, and t 0.7 shows the second and ends the turn.
        if (t <= bound) {
            if (rotateSpr[i])
                sr->SetSprite(rotateSpr[i]);
            if (i + 1 == rotateSpr.size()) {
                rotating = false;
                rotEnding = true;
            }
            break;
        }
    }
}

void CarGuest::ArriveNextBlock()
{
    // Here index is read as the next waypoint and index - 1 as the one just reached, so
    // currentBlockIndex must have moved on before this runs.
    const int index = CurrentBlockIndex();
    const glm::vec3 here = transform().position();
    if (index >= 1 && myBlockList[size_t(index - 1)] && myBlockList[size_t(index - 1)]->rotationStartPoint
        && myBlockList[size_t(index)]) {
        const glm::vec3 next = myBlockList[size_t(index)]->blockPosition;
        // Only a slanting leg is a corner: an offset of (1, -0.8) starts a turn, while (1, 0.05)
        // is a straight road.
        if (std::abs(next.x - here.x) > kTurnOffset && std::abs(next.y - here.y) > kTurnOffset) {
            rotating = true;
            prevPos = here;
            moveDist = 0;
            distToTarget = std::hypot(next.x - here.x, next.y - here.y);
            const glm::vec3 delta = next - here;
            // When index is 1 there is no earlier waypoint, and the clamp picks the one just
            // reached. The incoming direction is then about zero and cameDown stays false.
            const BlockItem* before = myBlockList[size_t(std::max(index - 2, 0))].get();
            const glm::vec3 backDir = before ? here - before->blockPosition : glm::vec3(0);
            const bool downRight = delta.x > 0 && delta.y < 0;
            const bool cameDown = Extension::EqualFloat(backDir.x, 0) && !Extension::EqualFloat(backDir.y, 0);
            // Coming along (2, 0) and going on down to the right plays rightToBack; coming along
            // (0, -2) into the same leg plays backToRight.
            rotateSpr = downRight && !cameDown ? rightToBack : backToRight;
            sprInterval = rotateSpr.empty() ? 0 : 1.f / float(rotateSpr.size());
        }
    }
    // The held picture is released here, so the next step may choose by direction again unless a
    // new turn has just begun.
    rotEnding = false;
    // The last leg is shorter than a frame's step and finishes without a look ahead.
    if (currentBlockIndex >= int(myBlockList.size()))
        movable = true;
}

void CarGuest::GoHome()
{
    // Both flags are set before the walk out begins, so a car that was waiting behind another can
    // start at once.
    leaving = true;
    movable = true;
    Guest::GoHome();
    Ref<Guest> self(this);
    Move([self, this] {
        if (!self)
            return;
        // The car is taken off the list before it is pooled, since CarAhead in other cars goes
        // through that list.
        GuestManager::Instance().RemoveRemovingGuest(*this);
        PoolManager::Push(*this);
    }, GuestManager::Instance().endBlockItem.get(), [self, this] {
        if (self)
            CarStep();
    });
}

}  // namespace tov
