#pragma once
#include "engine/core/Routine.h"
#include "foundation/ui/UIPopup.h"

namespace tov {

class Button;
class Text;

/// Tells the player that another version of the game is published. It cannot be put aside: the
/// back key and a tap beside it do nothing, and its close button ends the game.
class UpdateNoticePopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Localize() override;
    /// When the content server's check found that another version is published, shows the notice
    /// as soon as no package offer, tutorial or offline earnings stand in its way.
    void ReserveShow();

    static constexpr std::string_view linkMissingKey = "update_link_not_set_up";

private:
    static bool SomethingInTheWay();
    static Routine ShowWhenFreeCo();
    void OpenUpdateLink();
    Text* title = nullptr;
    Text* desc = nullptr;
    Text* moveText = nullptr;
    Button* updateButton = nullptr;
};

}  // namespace tov
