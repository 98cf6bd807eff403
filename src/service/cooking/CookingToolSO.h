#pragma once
#include <string>
#include <vector>
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace tov {

struct Sprite;

/// A cooking tool's look from the three sides a cook may stand on. The pictures are resource names
/// ("StageResources/CookingTable/part_pot_1"); `left` says which side cook sees `side` mirrored.
struct ToolSprite {
    std::string front;  ///< the cook stands below the spot
    std::string back;   ///< the cook stands above it
    std::string side;   ///< the cook stands left or right of it
    /// True: `side` is mirrored for a cook at (-1, 0); false: for a cook at (1, 0).
    bool left = false;

    /// The picture for a cook standing at `pos` from the spot: `side` at (-1, 0) or (1, 0), `back`
    /// at (0, 1), else `front`.
    const std::string& GetSprite(glm::vec3 pos) const;
    /// The picture is drawn mirrored for a cook at `pos`.
    bool Mirrored(glm::vec3 pos) const;
};
BOOST_DESCRIBE_STRUCT(ToolSprite, (), (front, back, side, left))

/// One cooking look of a tool.
struct MakingData {
    ToolSprite makingSprite;
};
BOOST_DESCRIBE_STRUCT(MakingData, (), (makingSprite))

/// A cooking tool, one JSON file under "CookingToolSO/": its key (a dish's `ToolType`), its idle
/// look and its cooking look for each dish type (entry `FoodType` - 1).
struct CookingToolSO {
    /// The placeholder a new tool carries until its key is filled in.
    std::string ToolKey = "입력해주세요.";
    ToolSprite ToolSprite;
    std::vector<MakingData> makingList;

    /// The cooking look of a dish type (1-based), or none past the list.
    const struct ToolSprite* Making(int foodType) const;
};
BOOST_DESCRIBE_STRUCT(CookingToolSO, (), (ToolKey, ToolSprite, makingList))

}  // namespace tov
