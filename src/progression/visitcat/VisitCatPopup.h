#pragma once
#include <cstdint>
#include "foundation/ui/OpeningSoon.h"
#include "foundation/ui/UIPopup.h"

namespace tov {

class Text;

/// The door-to-door seller's offers, bought with gems: the player's gems stand at the top.
class VisitCatPopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Localize() override;
    /// Writes the player's gems; the game calls it at every change of the gems.
    void UpdateGemUI(int64_t gem);

private:
    OpeningSoon soon;
    Text* gemText = nullptr;
};

}  // namespace tov
