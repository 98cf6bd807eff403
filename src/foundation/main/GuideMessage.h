#pragma once
#include <string_view>
#include "engine/core/Object.h"
#include "foundation/main/GuideUI.h"
#include "engine/tween/Sequence.h"

namespace tov {


/// A short message that rises over the game and fades away by itself. One shows at a time: a
/// message asked for while another is still on screen is dropped.
class GuideMessage {
public:
    /// Shows `text` at `yPos` reference units above the middle of the screen.
    static void Show(int yPos, std::string_view text);
    /// The view, made on the first message and kept for the scene's life; null before.
    static GuideUI* View() { return guideUI.get(); }
    /// How far the box rises in, and on out.
    static constexpr float moveDist = 80;

private:
    static bool MakeView();
    static inline Ref<GuideUI> guideUI;
    static inline float scaleFactor = 1;
    static inline Sequence showing;
};

}  // namespace tov
