#include "foundation/main/GuideUI.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace tov {
namespace {
constexpr const char* kFile = "Prefabs/GuideUI.xml";
}  // namespace

// The box is the object that carries the view; its group and label are named parts of the template.
void GuideUI::Awake()
{
    const Layout layout(gameObject(), kFile);
    guideUIRtrm = dynamic_cast<RectTransform*>(&transform());
    cvsGroup = GetComponent<CanvasGroup>();
    if (cvsGroup == nullptr)
        cvsGroup = &gameObject().AddComponent<CanvasGroup>();
    guideText = layout.Get<Text>("guideText");
}

}  // namespace tov
