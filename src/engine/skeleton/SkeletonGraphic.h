#pragma once
#include <memory>
#include "engine/skeleton/SkeletonInstance.h"
#include "engine/ui/Graphic.h"

namespace tov {

/// A skeletal character drawn inside a canvas (a cat preview on a screen): one reference pixel of the
/// skeleton is one canvas unit, placed at the object's pivot. Its animation state runs on game time.
class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic() { raycastTarget = false; }

    void SetData(std::shared_ptr<const SkeletonData> data) { instance.Reset(std::move(data)); }
    bool valid() const { return instance.valid(); }
    Skeleton& skeleton() { return instance.skeleton(); }
    AnimationState& state() { return instance.state(); }
    const Skeleton& Posed() const { return instance.Posed(); }

    void Draw(DrawList& list, float groupAlpha) const override;
    /// skeleton="skeletons/cat" skin="ginger" animation="idle" loop="true", and a graphic's colour
    void Configure(const Properties& props) override;

protected:
    void Update() override;

private:
    SkeletonInstance instance;
};

}  // namespace tov
