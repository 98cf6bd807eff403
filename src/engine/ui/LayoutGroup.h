#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include "engine/core/Component.h"

namespace tov {

class RectTransform;

/// Base of the horizontal and vertical layout groups: it places the active children of its object
/// in a row or a column, before every drawing (in `LateUpdate`) and when asked to.
class LayoutGroup : public Component {
public:
    enum class Alignment {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight
    };
    glm::vec4 padding{0, 0, 0, 0};  ///< left, bottom, right, top, as the `fill` insets
    float spacing = 0;
    Alignment childAlignment = Alignment::UpperLeft;
    /// The group sets the children's sizes to their preferred sizes along that axis.
    bool childControlWidth = false;
    bool childControlHeight = false;
    /// The children share out the room that is left along that axis (across: they fill it).
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    /// The last child comes first: a column that grows upwards from its first child at the bottom.
    bool reverseArrangement = false;

    /// Places the children now.
    void Rebuild();
    /// The size the group needs for its children, padding and spacing.
    glm::vec2 preferredSize() const;
    void Configure(const Properties& props) override;

    /// What a child would like to measure: a group's or a label's preferred size, else its size.
    static glm::vec2 PreferredSizeOf(const RectTransform& rt);

protected:
    /// `mainAxis` 0 lays out a row, 1 a column.
    explicit LayoutGroup(int mainAxis) : axis(mainAxis) {}
    void OnEnable() override;
    void LateUpdate() override;

private:
    glm::vec2 ChildSize(const RectTransform& child) const;
    int axis;
    std::vector<RectTransform*> kids;
    std::vector<glm::vec2> sizes;
};

}  // namespace tov
