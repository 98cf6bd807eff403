#pragma once
#include <memory>
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonInstance.h"
#include "platform/Geometry.h"

namespace tov {

/// A skeletal character in the world: its slots drawn in draw order as pictures from the atlas, one
/// reference pixel of the skeleton being one pixel of the world (see `WorldUnits`). Its animation
/// state runs on game time.
class SkeletonRenderer : public Renderer {
public:
    Color color = Color::White();

    /// Makes a fresh skeleton of the data in its setup pose.
    void SetData(std::shared_ptr<const SkeletonData> data) { instance.Reset(std::move(data)); }
    bool valid() const { return instance.valid(); }
    Skeleton& skeleton() { return instance.skeleton(); }
    AnimationState& state() { return instance.state(); }
    /// The skeleton posed as it is now, for placing things on its bones.
    const Skeleton& Posed() const { return instance.Posed(); }

    void Draw(DrawList& list) const override;
    /// skeleton="skeletons/cat" skin="ginger" animation="idle" loop="true"
    void Configure(const Properties& props) override;

protected:
    void Update() override;

private:
    SkeletonInstance instance;
};

}  // namespace tov
