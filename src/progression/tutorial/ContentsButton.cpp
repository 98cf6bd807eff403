/*
 * Reads an element's id from its properties; opening the element shows it and puts that id in the
 * save.
 */
#include "progression/tutorial/ContentsButton.h"
#include <algorithm>
#include <limits>
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "foundation/save/DataManager.h"

namespace tov {

void ContentsButton::Configure(const Properties& props)
{
    props.Read("isIndependentIcon", isIndependentIcon);
    int value = id;
    if (props.Read("id", value)) {
        // Checked before the cast, as 40000 would wrap to -25536 in int16_t; a rejected value
        // leaves id unchanged.
        if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
            props.Fail("id", "does not fit a content id");
        else
            id = int16_t(value);
    }
}

void ContentsButton::Open()
{
    gameObject().SetActive(true);
    auto& opened = DataManager::GetSaveData().tutorialSaveData.contentsIdList;
    if (std::ranges::find(opened, id) == opened.end())
        opened.push_back(id);
}

}  // namespace tov
