#include "foundation/GameComponents.h"
#include "commerce/offline/OfflinePopup.h"
#include "commerce/shop/ItemInfoPopup.h"
#include "commerce/shop/PackagePanel.h"
#include "progression/costume/CostumeItemInfoPopup.h"
#include "engine/asset/Template.h"
#include "foundation/debug/CheatUI.h"
#include "foundation/effects/RegisterEffects.h"
#include "foundation/main/CookingTablePreviewUI.h"
#include "foundation/main/GuideUI.h"
#include "foundation/main/InGamePanel.h"
#include "progression/boost/BuffTimerUI.h"
#include "world/box/BoxArrow.h"
#include "foundation/save/DataManager.h"
#include "foundation/startup/NextStagePanel.h"
#include "foundation/startup/TitlePanel.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/BigIntTest.h"
#include "progression/tutorial/ContentsButton.h"
#include "foundation/ui/widgets/RegisterWidgets.h"
#include "services/promotion/CrossPromotionPopup.h"
#include "services/settings/GameQuitPopup.h"
#include "services/update/UpdateNoticePopup.h"
#include "world/worldmap/StageClearUI.h"
#include "world/worldmap/StageStartUI.h"

namespace tov {

void RegisterGameComponents()
{
    RegisterWidgets();
    RegisterEffects();
    ComponentRegistry::Register<CheatUI>("CheatUI");
    ComponentRegistry::Register<UIHandler>("UIHandler");
    ComponentRegistry::Register<DataManager>("DataManager");
    ComponentRegistry::Register<TitlePanel>("TitlePanel");
    ComponentRegistry::Register<NextStagePanel>("NextStagePanel");
    ComponentRegistry::Register<InGamePanel>("InGamePanel");
    ComponentRegistry::Register<GuideUI>("GuideUI");
    ComponentRegistry::Register<CookingTablePreviewUI>("CookingTablePreviewUI");
    ComponentRegistry::Register<BuffTimerUI>("BuffTimerUI");
    ComponentRegistry::Register<BoxArrow>("BoxArrow");
    ComponentRegistry::Register<StageStartUI>("StageStartUI");
    ComponentRegistry::Register<StageClearUI>("StageClearUI");
    ComponentRegistry::Register<PackagePanel>("PackagePanel");
    ComponentRegistry::Register<OfflinePopup>("OfflinePopup");
    ComponentRegistry::Register<UpdateNoticePopup>("UpdateNoticePopup");
    ComponentRegistry::Register<CrossPromotionPopup>("CrossPromotionPopup");
    ComponentRegistry::Register<GameQuitPopup>("GameQuitPopup");
    ComponentRegistry::Register<ItemInfoPopup>("ItemInfoPopup");
    ComponentRegistry::Register<CostumeItemInfoPopup>("CostumeItemInfoPopup");
    ComponentRegistry::Register<BigIntTest>("BigIntTest");
    ComponentRegistry::Register<ContentsButton>("ContentsButton");
}

}  // namespace tov
