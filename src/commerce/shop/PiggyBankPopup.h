#pragma once
#include "commerce/CommercePopup.h"

namespace tov {

class Text;

/// The piggy bank: the gems saved up in it from upgrades, and what breaking it open will pay.
class PiggyBankPopup : public CommercePopup {
public:
    void Bind(const Layout& layout) override;
    void Show() override;
    void Localize() override;
    /// Writes the stored gems again; the shop manager calls it after every deposit, shown or not.
    void Setting();

protected:
    const char* TitleKey() const override { return "item_name_33"; }

private:
    Text* currentGemText = nullptr;
    Text* infoText = nullptr;
};

}  // namespace tov
