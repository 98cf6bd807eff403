#pragma once
#include <string>
#include <vector>
#include "engine/core/Object.h"
#include "service/guest/Guest.h"

namespace tov {

class GameObject;
class SkeletonRenderer;

/// The walking animal of ordinary stages: one of its skins is chosen for each visit, it walks with
/// its front or back view, sits on a chair, and smiles before it walks out.
class AnimalGuest : public Guest {
public:
    void Init(Transform& _spawnTransform) override;
    void InitMoveData(BlockItem* _start) override;
    void SetMoveData() override;
    void GoHome() override;
    void Resetting() override;
    void Configure(const Properties& props) override;

    /// The shown skin's animation, and the skin chosen for this visit.
    SkeletonRenderer* Skeleton() const { return skeleton; }
    int SpineIndex() const { return spineIndex; }
    bool IsSmiling() const { return smileRoutine.IsRunning(); }
    /// The name of the animation the shown skin plays, or empty.
    std::string_view CurrentAnimation() const;

    std::string idleAnimation = "idle";
    std::string sitAnimation = "sit";
    std::string walkAnimation_front = "walk";
    std::string walkAnimation_back = "walk_back";
    std::string smileAnimation = "smile";
    std::string smileAnimation_sit = "smile_sit";
    /// Seconds the guest smiles before it walks out.
    static constexpr float smileTime = 1.3f;
    /// Guests that got the first stage's speed bonus, for the whole run of the app.
    static inline int speedUpCount = 0;
    static constexpr int kSpeedUpGuests = 2;
    static constexpr float kSpeedUpRate = 2.5f;

protected:
    void Init() override;
    bool IsAnimal() const override { return true; }

private:
    void Play(const std::string& animation, bool loop);
    bool SitsOnChair() const;
    Routine SmileCo();

    SkeletonRenderer* skeleton = nullptr;
    std::vector<GameObject*> spineObjectList;
    int spineIndex = 0;
    RoutineHandle smileRoutine;
};

}  // namespace tov
