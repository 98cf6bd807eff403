#pragma once
#include <string>
#include "engine/core/Routine.h"
#include "foundation/ui/UIBase.h"

namespace tov {

class Text;

/// The "loading" overlay over everything while the account's slow work runs: its word followed by
/// dots that appear one by one and start again. It is no popup of the stack; the handler holds it.
class LoadingPopup : public UIBase {
public:
    void Bind(const Layout& layout) override;
    void Show() override;
    void Hide() override;
    void Localize() override;

    /// How often one more dot shows.
    static constexpr double dotSeconds = 0.25;
    static constexpr int dotCount = 3;

private:
    Routine DotsCo();
    Text* loadingText = nullptr;
    /// The word without dots of its own: the overlay adds the moving ones.
    std::string loadingStr;
    RoutineHandle dots;
};

}  // namespace tov
