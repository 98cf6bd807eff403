#pragma once
#include "engine/core/Object.h"
#include "service/cat/Cat.h"

namespace tov {

/// A plain floor worker with two bodies: the waiter of stages whose cooks serve their own dishes,
/// and the server of stages with a serving pass. Placing it shows the body its stage needs.
class PartTimeCat : public Cat {
public:
    Ref<SkeletonRenderer> partTimeAsset;
    Ref<SkeletonRenderer> servingAsset;

    /// Binds the two bodies ("partTime" and "serving" among the children).
    void Init() override;
    void InitMoveData(BlockItem* start) override;
    void SetMoveData() override;
    void ValueSetting() override;
};

}  // namespace tov
