#include "progression/boost/EfficientPopup.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "operate_popup_1";
}  // namespace

void EfficientPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    soon.Bind(layout);
    wingImg = layout.Get<Image>("wingImg");
}

void EfficientPopup::Localize() { soon.Localize(kTitleKey); }

// The rows of the last stage go with it. The stage's cooking tables come with the restaurant's
// service; until a stage has them, the list stays empty.
void EfficientPopup::PromotionUIInit()
{
    for (auto& [idx, row] : promotionUIDic)
        if (row)
            row->scene().Destroy(*row);
    promotionUIDic.clear();
}

void EfficientPopup::UnlockPromotionUI(int32_t idx)
{
    auto it = promotionUIDic.find(idx);
    if (it == promotionUIDic.end() || it->second == nullptr) {
        Log::Debug("no promotion row for the dish {}", idx);
        return;
    }
    it->second->SetActive(true);
}

}  // namespace tov
