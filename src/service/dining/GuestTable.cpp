/*
 * Builds a group of dining tables that shares one renderer, and changes its picture as tables are
 * switched on. Load creates the child tables and the picture list; Init then blanks the picture
 * and collects the tables again from the children. Tables are opened by unlock index, either at
 * once through LoadTable or later through the action that InitTable returns. Both ways end in
 * SwitchOn, which keeps the picture and the tables in step.
 */
#include "service/dining/GuestTable.h"
#include <algorithm>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/util/SUtil.h"
#include "service/dining/FurnitureSprites.h"
#include "service/dining/Table.h"
#include "world/map/StageJsonData.h"

namespace tov {

void GuestTable::Load(const GuestTableJson& json)
{
    transform().SetPosition({json.position.x, json.position.y, 0});
    if (!sr)
        sr = GetComponent<SpriteRenderer>();
    if (!sr)
        sr = &gameObject().AddComponent<SpriteRenderer>();
    tableSprites.clear();
    if (json.tableSpriteList.empty())
        Log::Error("the table group at ({}, {}) has no picture; it shows none", json.position.x, json.position.y);
    else
        sr->SetSprite(GetGuestTableSprite(json.tableSpriteList.front().name));
    // A name without a picture still adds a null entry, so that picture i keeps its place in the
    // list.
    for (const SpriteJson& picture : json.tableSpriteList)
        tableSprites.push_back(GetGuestTableSprite(picture.name));
    tableList.clear();
    for (const TableJson& table : json.tableList)
        MakeTable().Load(table);
}

void GuestTable::Init()
{
    if (!sr)
        sr = GetComponent<SpriteRenderer>();
    if (sr) {
        // A group shows nothing until one of its tables is switched on.
        sr->SetSprite(static_cast<const Sprite*>(nullptr));
        sr->sortingOrder = SUtil::GetSortingLayer(transform().position().y);
    }
    currentTableImageIndex = 0;
    // The list is rebuilt from the direct children, so tables that Load has already added are not
    // listed twice.
    tableList.clear();
    for (const auto& child : gameObject().children())
        if (Table* table = child->GetComponent<Table>())
            tableList.push_back(table);
    for (Table* table : tableList)
        table->Init(*this);
}

// The picture only moves forward: after table 2 has shown picture 2, switching on table 1 leaves
// that picture in place. The test includes equality because Init blanks the picture while the
// index is 0, and table 0 must still bring up picture 0.
void GuestTable::SwitchOn(size_t i)
{
    if (int(i) >= currentTableImageIndex) {
        currentTableImageIndex = int(i);
        ChangeTableResource(int(i));
    }
    tableList[i]->On();
}

void GuestTable::LoadTable(int _index)
{
    for (size_t i = 0; i < tableList.size(); ++i)
        if (tableList[i]->TableIndex() == _index)
            SwitchOn(i);
}

bool GuestTable::InitCheckTable(int _index) const
{
    return std::any_of(tableList.begin(), tableList.end(),
                       [_index](const Table* table) { return table->TableIndex() == _index; });
}

AddTableData GuestTable::InitTable(int _index)
{
    std::vector<size_t> chosen;
    for (size_t i = 0; i < tableList.size(); ++i)
        if (tableList[i]->TableIndex() == _index)
            chosen.push_back(i);
    // With no matching table the result has an empty action, so a caller has to test it before
    // calling it.
    AddTableData data;
    if (chosen.empty())
        return data;
    if (chosen.size() == 1)
        data.centerPos = tableList[chosen.back()]->transform().position();
    else
        data.centerPos = SUtil::GetCenterPos(tableList[chosen[chosen.size() - 2]]->transform().position(),
                                             tableList[chosen.back()]->transform().position());
    // The action may run long after this call, so it holds a Ref and checks it, and checks each
    // position against the list as it is by then.
    Ref<GuestTable> self(this);
    data.addTableAction = [self, chosen] {
        if (GuestTable* group = self.get())
            for (size_t i : chosen)
                if (i < group->tableList.size())
                    group->SwitchOn(i);
    };
    return data;
}

void GuestTable::ChangeTableResource(int _i)
{
    if (!sr || tableSprites.empty())
        return;
    // With three pictures, table 4 shows picture 2, the last one.
    sr->SetSprite(tableSprites[size_t(std::clamp(_i, 0, int(tableSprites.size()) - 1))]);
}

Table& GuestTable::MakeTable()
{
    GameObject& object = gameObject().scene().Create("Table", &gameObject());
    Table& table = object.AddComponent<Table>();
    tableList.push_back(&table);
    return table;
}

const Sprite* GuestTable::GetGuestTableSprite(const std::string& name)
{
    return FurnitureSprite("GuestTable/", name);
}

SpriteRenderer* GuestTable::Renderer() const
{
    return sr.get();
}

}  // namespace tov
