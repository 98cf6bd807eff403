#pragma once
#include <functional>
#include <string>
#include "foundation/ui/UIPopup.h"

namespace tov {

class Button;
class GameObject;
class Text;

/// The questions and results of the cloud copy of the save, each a title, a line and one or two
/// buttons. The buttons only run what the caller gave them; those actions close the popup.
class ConfirmPopup : public UIPopup {
public:
    /// Which question or message shows.
    enum class eConfirmSubject {
        Network,
        Save,
        Load,
        Overwrite,
        SaveCompleted,
        LoadCompleted,
        SaveFailed,
        LoadFailed,
    };

    void Bind(const Layout& layout) override;
    void Init() override;
    void Hide() override;
    void Localize() override;

    /// Keeps the two actions and shows the subject's texts, with the refuse button only when
    /// `bActivateOnlyConfirmButton` is false. The caller then shows the popup.
    ConfirmPopup& Set(std::function<void()> confirmAction, std::function<void()> refuseAction,
                      bool bActivateOnlyConfirmButton, eConfirmSubject subject);

    /// The subject's title and line, line breaks written out.
    static std::string Title(eConfirmSubject subject);
    static std::string Description(eConfirmSubject subject);

private:
    Text* titleText = nullptr;
    Text* descText = nullptr;
    GameObject* refuseUI = nullptr;
    Button* refuseButton = nullptr;
    Text* refuseText = nullptr;
    Button* confirmButton = nullptr;
    Text* confirmText = nullptr;
    std::function<void()> confirmAction;
    std::function<void()> refuseAction;
    eConfirmSubject subject = eConfirmSubject::Network;
};

}  // namespace tov
