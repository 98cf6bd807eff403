#pragma once
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "service/guest/Guest.h"

namespace tov {

struct Sprite;
class SpriteRenderer;

/// The car of drive-through stages: drawn from the right or from behind as it drives, it plays a
/// turn sequence through the corners of the lane, in step with the distance it covers. Each visit
/// comes in a colour of its own with a guest of one of the kinds at its window.
class CarGuest : public Guest {
public:
    void Init(Transform& _spawnTransform) override;
    void InitMoveData(BlockItem* _start) override;
    void SetMoveData() override;
    void ArriveNextBlock() override;
    void GoHome() override;
    void Configure(const Properties& props) override;

    /// `currentBlockIndex` within the path.
    int CurrentBlockIndex() const;
    SpriteRenderer* Renderer() const { return sr; }
    bool IsRotating() const { return rotating; }

    /// Cars drive this much faster than animals walk.
    static constexpr float kCarSpeedRate = 1.5f;
    /// A car on its way stops while another car ahead of it stands or drives closer than this from
    /// side to side and from front to back: cars a lane apart pass each other.
    static constexpr float kFollowDistance = 1.95f;
    static constexpr float kLaneWidth = 0.9f;

    std::vector<const Sprite*> rightToBack;
    std::vector<const Sprite*> backToRight;
    const Sprite* right = nullptr;
    const Sprite* back = nullptr;
    /// The colours a car may come in and the kinds of guest that may drive it, as their pictures
    /// name them: `StageResources/Car/car_COLOUR_right` and `StageResources/Car/driver_KIND_right`.
    std::vector<std::string> colours;
    std::vector<std::string> drivers;
    /// The passenger seen through the window from the right and from behind; none in a turn.
    const Sprite* driverRight = nullptr;
    const Sprite* driverBack = nullptr;

    /// One step of a drive: it waits while a car stands or drives close ahead; draw order by height,
    /// the picture of its direction or of its turn.
    void CarStep();
    /// Another car of the stage stands or drives within the follow distance ahead on this car's way.
    bool CarAhead() const;

private:

    /// The picture of the car's direction or of its turn.
    void CarPicture();
    /// Picks this visit's colour and driver.
    void Dress();
    /// The passenger's picture follows the car's: from the right, from behind, or hidden.
    void ShowDriver();

    SpriteRenderer* sr = nullptr;
    SpriteRenderer* driver = nullptr;
    bool rotating = false;
    bool rotEnding = false;
    /// On its way out: it gives way to no one, so that the queue behind it always clears.
    bool leaving = false;
    std::vector<const Sprite*> rotateSpr;
    float moveDist = 0;
    float distToTarget = 0;
    float sprInterval = 0;
    glm::vec3 prevPos{0, 0, 0};
};

}  // namespace tov
