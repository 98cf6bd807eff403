#pragma once
#include <string_view>
#include "engine/core/Object.h"
#include "world/move/MovingEntity.h"

namespace tov {

class SkeletonRenderer;

/// The stage viewer's walker: a cat that walks the path search's routes, facing its way, in its
/// back view when it walks up.
class StageViewWalker : public MovingEntity {
public:
    static constexpr float kSpeed = 2.4f;

    Ref<SkeletonRenderer> body;

    void Init() override {}
    void Setting() override {}
    void SetMoveData() override { moveSpeed = kSpeed; }

protected:
    bool WalksAsCat() const override { return true; }
    void LateUpdate() override;

private:
    void Show(std::string_view animation);
};

}  // namespace tov
