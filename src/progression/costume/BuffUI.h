#pragma once
#include <string>
#include "engine/core/Component.h"

namespace tov {

class GameObject;
class Image;
class Layout;
class Text;

/// One special bonus of a costume in a detail popup: the level it unlocks at, what it does, and a
/// lock while the costume is below that level.
class BuffUI : public Component {
public:
    void Bind(const Layout& layout);
    /// `level` and `explain` are shown as they are; the grade gives the row its colours.
    void Init(int grade, const std::string& level, const std::string& explain, bool on);

    bool buffOn = false;

private:
    Image* buffImage = nullptr;
    Text* levelText = nullptr;
    Text* explainText = nullptr;
    GameObject* lockIcon = nullptr;
};

}  // namespace tov
