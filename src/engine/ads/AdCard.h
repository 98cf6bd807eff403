#pragma once
#include <functional>
#include <string>
#include <string_view>
#include "engine/core/Component.h"
#include "platform/Ads.h"

namespace tov {

class Button;
class GameObject;
class Layout;
class Text;

/// One ad on screen: a full-screen card with a caption, a picture, a message and a countdown. The
/// close button shows when the countdown ends, or after a shorter wait for an interstitial; the
/// back key closes it at any time. It counts real time, since the game's time is held meanwhile.
class AdCard : public Component {
public:
    struct Setup {
        AdFormat format = AdFormat::Interstitial;
        double seconds = 5;      ///< the countdown
        double closeAfter = 5;   ///< when the close button shows
        std::function<std::string(std::string_view)> localize;
        std::function<void()> completed;  ///< the countdown reached its end
        std::function<void()> closed;     ///< the card was closed, at the end or before
    };

    /// Takes the named parts of the card's file; false when one is missing.
    bool Bind(const Layout& layout);
    void Begin(Setup setup);
    /// Closes the card now, as its close button or the back key would.
    void Close();

    bool IsCompleted() const { return completedOnce; }
    bool CloseButtonShown() const;
    /// The whole seconds left, as the countdown shows them.
    int SecondsLeft() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void WriteTexts();

    Setup setup;
    double elapsed = 0;
    bool completedOnce = false;
    bool closing = false;
    int shownSeconds = -1;
    int backKeyHook = 0;
    Text* captionText = nullptr;
    Text* titleText = nullptr;
    Text* messageText = nullptr;
    Text* countdownText = nullptr;
    Button* closeButton = nullptr;
    GameObject* countdown = nullptr;
};

}  // namespace tov
