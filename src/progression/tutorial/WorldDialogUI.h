#pragma once
#include <string>
#include <string_view>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tov {

class Text;

/// A speech bubble that the tutorial puts over a cat, a tip or another map object: a short line in
/// the player's language. It leaves the tutorial's list of bubbles when it goes.
class WorldDialogUI : public Component {
public:
    /// Shows the text of `key` at the offset from its parent; `reverse` mirrors the bubble and keeps
    /// its text reading the right way.
    void Set(std::string_view key, float x, float y, bool reverse = false);
    /// The text of the key again, in the language now chosen.
    void Localize();

    Ref<Text> text;
    std::string textLocalKey;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tov
