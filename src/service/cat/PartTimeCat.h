#pragma once
#include <string>
#include "engine/core/Object.h"
#include "service/cat/Cat.h"

namespace tov {

/// A plain floor worker with two bodies: the waiter of stages whose cooks serve their own dishes,
/// and the server of stages with a serving pass. Placing it shows the body its stage needs.
class PartTimeCat : public Cat {
public:
    Ref<SkeletonRenderer> partTimeAsset;
    Ref<SkeletonRenderer> servingAsset;
    /// The furs of the two bodies.
    std::string partTimeSkin;
    std::string servingSkin;

    /// Binds the two bodies ("partTime" and "serving" among the children).
    void Init() override;
    /// The Cat's attributes, and partTimeSkin="tabby" servingSkin="cream".
    void Configure(const Properties& props) override;
    void InitMoveData(BlockItem* start) override;
    void SetMoveData() override;
    void ValueSetting() override;
};

}  // namespace tov
