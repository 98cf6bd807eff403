#pragma once
#include "engine/core/Component.h"

namespace tov {

class Image;

/// The widget in a stage that shows how close the player is to the next cooking table; the
/// tutorial shows it and moves its fill.
class CookingTablePreviewUI : public Component {
public:
    Image* nextTableFill = nullptr;
    /// The fill's name below the widget in the stage's file.
    static constexpr const char* kFillName = "nextTableFill";

protected:
    void Awake() override;
};

}  // namespace tov
