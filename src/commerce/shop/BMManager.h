#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// The shop's manager: products, grants and the offers that open by themselves.
class BMManager : public MonoSingleton<BMManager> {
public:
    /// Opens the offer `type` for the first time when `condition` holds and it was never shown by
    /// itself nor bought. True only when an offer page was opened.
    bool CheckPackage_First(std::string_view type, bool condition);
    /// Opens the offer `type` again, when `condition` holds, it was once shown by itself and never
    /// bought, and this run has shown it fewer than `session` times (0: no limit). True only when
    /// an offer page was opened.
    bool CheckPackage_AutoShow(std::string_view type, bool condition, int session);

    /// Whether the main screen shows the offer button of `type`: never once it was bought, else when
    /// it was offered by itself before or `condition` holds.
    bool OnlyCheckPackage_IconShow(std::string_view type, bool condition) const;
    /// The most gems the piggy bank holds, from its highest row; 0 without rows.
    int64_t GetPiggyBankMaxGem() const { return piggyBankMaxGem; }

private:
    bool HasPackage(std::string_view type) const;
    /// Opens the offer page of that name; false when there is none to open.
    bool AutoShowPackagePopup(std::string_view type);

    /// The names of the offers among the loaded "Shop" rows.
    std::vector<std::string> packageNames;
    int64_t piggyBankMaxGem = 0;
};

}  // namespace tov
