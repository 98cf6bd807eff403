#pragma once
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/box/IInteract.h"

namespace tov {

class SkeletonRenderer;

/// A cat that stands still on a spot of the stage and answers taps, as the staff offer's cat and the
/// door-to-door seller do: dressed once in a fur and its costumes, placed and drawn by its height,
/// and bouncing when pressed.
class MapCat : public Component, public IInteract {
public:
    /// `bodySkin`: the fur the costumes go over.
    void Configure(const Properties& props) override;

    /// Wears the fur and then the named costumes.
    void Dress(const std::vector<std::string>& costumes);
    /// Stands at a world position, drawn by its height, and shows.
    void Spawn(glm::vec3 pos);
    /// Hides.
    void Hide();
    /// Pressed: a short swell to 1.1 and back.
    void TouchTween() override;

    Ref<SkeletonRenderer> skeleton;

protected:
    void Awake() override;

private:
    std::string bodySkin;
};

}  // namespace tov
