/*
 * Builds and removes a preview of one stage's furniture under the manager's own object. Load reads
 * the layout first, then clears the old preview, and makes one object per record, which fills
 * itself from that record. The lists keep references to what was made, and Clear uses them to find
 * what to destroy.
 */
#include "world/map/MapManager.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/world/SpriteRenderer.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "service/cooking/Food.h"
#include "service/dining/GuestTable.h"
#include "service/guest/Guest.h"
#include "service/serving/Serving.h"
#include "service/serving/ServingTable.h"
#include "world/map/MapSaverUtility.h"

namespace tov {

StageJsonData MapManager::Load_InGame(int area, int stage)
{
    return MapSaverUtility::LoadMap(area, stage);
}

void MapManager::Load()
{
    // Without a record the old data and preview stay untouched. A record that came with errors is
    // still laid out.
    auto read = MapSaverUtility::TryLoadMap(areaIndex, stageIndex);
    if (!read.data)
        return;
    data = std::move(*read.data);
    Clear();
    for (const CookingTableJson& json : data.cookingTableList) {
        CookingTable& table = MakeCookingTable();
        table.Load(json);
        cookingTableList.emplace_back(table);
    }
    for (const GuestTableJson& json : data.guestTableList) {
        GuestTable& group = MakeGuestTable();
        group.Load(json);
        guestTableList.emplace_back(group);
    }
    // A pass at exactly (0, 0) counts as not placed and gets no object.
    if (data.servingTable && !(data.servingTable->position == PointJson{0, 0})) {
        ServingTable& pass = MakeServingTable();
        pass.Load(*data.servingTable);
        servingTable = &pass;
    }
}

void MapManager::Clear()
{
    Scene& scene = gameObject().scene();
    // A reference can be empty by now, so each is tested before its object is destroyed.
    for (const Ref<CookingTable>& table : cookingTableList)
        if (table)
            scene.Destroy(table->gameObject());
    for (const Ref<GuestTable>& group : guestTableList)
        if (group)
            scene.Destroy(group->gameObject());
    if (servingTable)
        scene.Destroy(servingTable->gameObject());
    cookingTableList.clear();
    guestTableList.clear();
    servingTable = nullptr;
}

CookingTable& MapManager::MakeCookingTable()
{
    Scene& scene = gameObject().scene();
    // A template without a CookingTable component gets one added; without a template, a bare
    // object takes its place, so the caller has a table either way.
    if (const Template* tpl = Template::Load(CookingTableManager::tableTemplate)) {
        GameObject& made = tpl->Instantiate(scene, &gameObject());
        if (auto* table = made.GetComponent<CookingTable>())
            return *table;
        return made.AddComponent<CookingTable>();
    }
    return scene.Create("CookingTable", &gameObject()).AddComponent<CookingTable>();
}

GuestTable& MapManager::MakeGuestTable()
{
    GameObject& object = gameObject().scene().Create("GuestTable", &gameObject());
    object.AddComponent<SpriteRenderer>();
    return object.AddComponent<GuestTable>();
}

ServingTable& MapManager::MakeServingTable()
{
    GameObject& object = gameObject().scene().Create("ServingTable", &gameObject());
    object.AddComponent<SpriteRenderer>();
    return object.AddComponent<ServingTable>();
}

}  // namespace tov
