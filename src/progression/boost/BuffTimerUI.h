#pragma once
#include <functional>
#include <string_view>
#include "engine/core/Component.h"

namespace tov {

class Image;
class Layout;
struct Sprite;
class Text;

/// A chip of one running boost on the main screen: its icon and the time it has left. It shows
/// itself while its visibility test holds.
class BuffTimerUI : public Component {
public:
    /// Takes the chip's icon and time label (`icon`, `timeText` below `prefix`).
    void Bind(const Layout& layout, const std::string& prefix);
    /// Decides whether the chip shows; a chip without one keeps its visibility.
    std::function<bool()> ActiveCheck;
    /// Shows the chip exactly while its test holds; answers whether it shows.
    bool UpdateActive();
    /// The time left, in seconds.
    void SetText(float seconds);
    void SetSprite(const Sprite* spr);
    /// The packaged picture of that name.
    void SetIcon(std::string_view sprite);
    Image* icon = nullptr;
    Text* timeText = nullptr;
};

}  // namespace tov
