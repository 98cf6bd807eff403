/*
 * Shows one collection entry and sells its next level. The row keeps the entry's number and
 * fetches the saved record and table rows through CollectionSystem whenever it needs them, so a
 * refresh is enough to show a change. UIInit has to come first, as it sets the entry and wires the
 * button; Upgrade then pays, raises the saved level and has the popup refresh all mapped rows.
 * UISetting also stores the lock, as the active state of the lock object, which CanUpgrade reads
 * back.
 */
#include "progression/collection/CollectionUI.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/data/LocalFormat.h"
#include "foundation/game/GameManager.h"
#include "foundation/util/SUtil.h"
#include "progression/collection/CollectionPopup.h"
#include "progression/collection/CollectionSystem.h"
#include "services/analytics/SFirebaseSystem.h"
#include "services/analytics/TDLogger.h"
#include "world/stage/StageManager.h"

namespace tov {

namespace {
constexpr const char* kIconFolder = "CollectionDataFolder/";
constexpr const char* kMaxKey = "common_7";
constexpr const char* kLevelFormat = "Level {0}";
// The first > closes the tag and the second is drawn as text: values 10 and 12 appear as "10 >
// 12", with the part from the arrow on in green.
constexpr const char* kNextValueOpen = " <color=#00a817>> ";
constexpr const char* kNextValueClose = "</color>";
constexpr const char* kEventName = "CollectionUpgrade";
constexpr glm::vec3 kJump{0.18f, 0.18f, 0};
constexpr float kJumpSeconds = 0.35f;
constexpr int kJumpSwings = 8;

void Show(GameObject* o, bool on)
{
    if (o)
        o->SetActive(on);
}
}  // namespace

void CollectionUI::Bind(const Layout& layout)
{
    closeObj = layout.Object("closeObj");
    upgradeParticle = layout.Object("iconWell");
    nameTxt = layout.Get<Text>("nameTxt");
    iconImg = layout.Get<Image>("iconImg");
    lockIconImg = layout.Get<Image>("lockIconImg");
    descTxt = layout.Get<Text>("descTxt");
    currentLevel = layout.Get<Text>("currentLevel");
    currentBuffValue = layout.Get<Text>("currentBuffValue");
    upgradeButton = layout.Get<Button>("upgradeButton");
    upgradeLockObj = layout.Object("upgradeLockObj");
    upgradeMaxObj = layout.Object("upgradeMaxObj");
    maxText = layout.Get<Text>("upgradeMaxObj/label");
    upgradeButtonTxt = layout.Get<Text>("upgradeButton/label");
}

CollectionSaveData CollectionUI::myData() const
{
    return CollectionSystem::Instance().GetCollectionSaveData(entry);
}

// The row of the current level holds the cost of leaving it: at level 2, that row's Upgrade_Gem
// buys level 3. The result is 0 when there is no row, so 0 alone doesn't prove that a step is
// free.
int64_t CollectionUI::Price() const
{
    const CollectionBuff* row = CollectionSystem::Instance().GetCollectionBuffData(entry, Level());
    return row ? row->Upgrade_Gem : 0;
}

void CollectionUI::UIInit(const CollectionSaveData& data, CollectionPopup& collectionPopup)
{
    // Localize and CanUpgrade do nothing useful for a row until this is set; rows without a record
    // stay that way.
    init = true;
    entry = data.Idx;
    _collectionPopup = &collectionPopup;
    if (maxText)
        maxText->SetText(Global::GetLocalData(kMaxKey));
    if (const Collection* row = CollectionSystem::Instance().GetCollectionData(entry)) {
        if (nameTxt)
            nameTxt->SetText(Global::GetLocalData(row->Name));
        const std::string icon = std::string(kIconFolder) + row->Icon;
        for (Image* image : {iconImg, lockIconImg})
            if (image)
                image->SetSprite(icon);
        if (descTxt)
            descTxt->SetText(Global::GetLocalData(row->Desc));
    }
    if (upgradeButton) {
        // Clears earlier listeners, so that filling the row a second time doesn't make one click
        // buy twice.
        upgradeButton->onClick.RemoveAllListeners();
        upgradeButton->onClick.AddListener([this] { Upgrade(); });
    }
    UISetting();
    StopUpgradeEffect();
}

void CollectionUI::PlayUpgradeEffect()
{
    if (upgradeParticle == nullptr)
        return;
    // Ends a punch still in progress and restores the scale, so quick purchases don't start from a
    // half-enlarged icon.
    StopUpgradeEffect();
    Tweens::PunchScale(upgradeParticle->transform(), kJump, kJumpSeconds, kJumpSwings);
}

void CollectionUI::StopUpgradeEffect()
{
    if (upgradeParticle == nullptr)
        return;
    // The tween goes before the scale is reset; left alive, it would write its own scale over the
    // 1.
    Tweens::KillTweensOf(upgradeParticle->transform());
    upgradeParticle->transform().SetLocalScale(1);
}

std::string CollectionUI::GetCollectionBuffString(double buffValue) const
{
    const Collection* row = CollectionSystem::Instance().GetCollectionData(entry);
    return row ? LocalFormat(Global::GetLocalData(row->Desc_Num), buffValue) : std::string();
}

void CollectionUI::UISetting()
{
    const CollectionSystem& collection = CollectionSystem::Instance();
    const int32_t level = Level();
    if (currentLevel)
        currentLevel->SetText(LocalFormat(kLevelFormat, level));
    if (currentBuffValue) {
        const CollectionBuff* now = collection.GetCollectionBuffData(entry, level);
        std::string value = GetCollectionBuffString(now ? now->Buff : 0);
        // The next value is added only below the top level and when the table has its row;
        // otherwise the current value stands alone.
        if (level < kMaxLevel)
            if (const CollectionBuff* next = collection.GetCollectionBuffData(entry, level + 1))
                value += kNextValueOpen + GetCollectionBuffString(next->Buff) + kNextValueClose;
        currentBuffValue->SetText(value);
    }
    Show(closeObj, level == 0);
    Show(upgradeMaxObj, level >= kMaxLevel);
    // Entry 3 is locked while entry 2 is at level 0. An entry with no mapped row before it, such
    // as the first, is open.
    Show(upgradeLockObj, _collectionPopup && _collectionPopup->CheckPrev(entry));
    if (upgradeButtonTxt)
        upgradeButtonTxt->SetText(SUtil::GetGemText(Price(), true));
}

void CollectionUI::Upgrade()
{
    // This points at the record in the save's own list, so the increment below changes the save
    // data directly; myData would give only a copy.
    CollectionSaveData* record = CollectionSystem::Instance().FindSaveRecord(entry);
    if (record == nullptr)
        return;  // an entry without a saved level has nothing to raise
    // Tested before the payment, so a click at the top level costs no gems.
    if (record->Level >= kMaxLevel) {
        Log::Debug("만렙");
        return;
    }
    // The price is read while the record still has its old level. A refused payment leaves level,
    // events and screen as they were.
    if (!GameManager::UseGem(Price(), kEventName))
        return;
    const StageManager& stages = StageManager::Instance();
    // Names and values alternate in one flat list. The level sent is the one before the purchase:
    // a step from 2 to 3 reports 2.
    const std::vector<std::string> param{
        "Upgrade_Stage",     std::to_string(stages.currentAreaCount),
        "Upgrade_Level",     std::to_string(stages.currentStageCount),
        "Collection_Number", std::to_string(entry),
        "Collection_Level",  std::to_string(record->Level),
    };
    SFirebaseSystem::EventLog(kEventName, param);
    TDLogger::LogTDEvent(kEventName, param);
    record->Level += 1;
    PlayUpgradeEffect();
    // Refreshes this row even without a popup. The popup's update then reaches the others, where
    // the next entry unlocks if this one has just left level 0.
    UISetting();
    if (_collectionPopup)
        _collectionPopup->ValueUpdate();
}

void CollectionUI::Localize()
{
    // The popup localises all its rows, including those that never received an entry; these have
    // no texts to look up.
    if (!init)
        return;
    if (maxText)
        maxText->SetText(Global::GetLocalData(kMaxKey));
    if (const Collection* row = CollectionSystem::Instance().GetCollectionData(entry)) {
        if (nameTxt)
            nameTxt->SetText(Global::GetLocalData(row->Name));
        if (descTxt)
            descTxt->SetText(Global::GetLocalData(row->Desc));
    }
    // The value text is built from a localised format, so it has to be made again as well.
    UISetting();
}

bool CollectionUI::CanUpgrade() const
{
    // Takes the lock as the last UISetting left it, so the answer is only as fresh as that
    // refresh. A row without a lock object counts as open.
    const bool locked = upgradeLockObj && upgradeLockObj->activeSelf();
    // An entry whose table has no row for its level has no price to pay: it cannot level up.
    const bool priced = CollectionSystem::Instance().GetCollectionBuffData(entry, Level()) != nullptr;
    return init && Level() < kMaxLevel && !locked && priced && GameManager::CheckGem(Price());
}

}  // namespace tov
