#include "progression/collection/CollectionPopup.h"
#include <algorithm>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "progression/collection/CollectionUI.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "collection_1";
constexpr glm::vec2 kListTop{0, 1};
}  // namespace

void CollectionPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    titleText = layout.Get<Text>("ribbon/label");
    contents = layout.Get<ScrollRect>("scrollView");
    rows.clear();
    layout.root().GetComponentsInChildren(rows, true);
    for (CollectionUI* row : rows)
        row->Bind(Layout(row->gameObject(), layout.file()));
}

void CollectionPopup::Show()
{
    UIPopup::Show();
    if (contents) {
        contents->StopMovement();
        contents->SetNormalizedPosition(kListTop);
    }
}

void CollectionPopup::Localize()
{
    if (titleText)
        titleText->SetText(Global::GetLocalData(kTitleKey));
    for (CollectionUI* row : rows)
        row->Localize();
}

// Entry i is the file's row i − 1; an entry beyond the rows has no place on the screen.
void CollectionPopup::Setting(const std::vector<CollectionSaveData>& records)
{
    collectionUIDict.clear();
    for (const CollectionSaveData& record : records) {
        const int32_t at = record.Idx - 1;
        if (at < 0 || at >= int32_t(rows.size()))
            continue;
        collectionUIDict[record.Idx] = rows[size_t(at)];
    }
    // Every row is mapped before any is filled: a row's lock looks at the row before it.
    for (const CollectionSaveData& record : records)
        if (CollectionUI* row = GetCollectionUI(record.Idx))
            row->UIInit(record, *this);
    UpdateCollectionUI();
}

bool CollectionPopup::CheckPrev(int32_t index) const
{
    const CollectionUI* before = GetCollectionUI(index - 1);
    return before != nullptr && before->myData().Level == 0;
}

CollectionUI* CollectionPopup::GetCollectionUI(int32_t index) const
{
    auto it = collectionUIDict.find(index);
    return it == collectionUIDict.end() ? nullptr : it->second;
}

void CollectionPopup::UpdateCollectionUI()
{
    for (const auto& [idx, row] : collectionUIDict)
        row->UISetting();
}

// The ad booster and the guests on the stage take the new values when they exist; the tips,
// the lobby offer and the offline earnings read theirs when they need them.
void CollectionPopup::ValueUpdate() { UpdateCollectionUI(); }

bool CollectionPopup::FindCanUpgrade() const
{
    return std::ranges::any_of(collectionUIDict,
                               [](const auto& entry) { return entry.second->CanUpgrade(); });
}

}  // namespace tov
