#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <boost/describe/class.hpp>
#include "world/map/StageJsonData.h"

namespace tov {

// Our stage file, beside each layout file: what the stage's own scene object holds (waypoints, spots,
// camera, tutorial values, scenery, day-light zones). Spots name waypoints by their position, so a
// spot that is off the grid is found by the content check. Pictures are names below the stage
// picture root ("Room/floor_1", "Props/plant_1").

/// A picture laid out in a grid: the room's floors, walls and lanes. Drawn at a fixed order, under
/// everything that stands on the floor.
struct TileJson {
    std::string name;
    /// Centre of the first (bottom left) tile.
    PointJson position;
    int32_t columns = 1;
    int32_t rows = 1;
    /// From one tile's centre to the next, in world units.
    PointJson step{1, 1};
    int32_t sortingOrder = 0;
};
BOOST_DESCRIBE_STRUCT(TileJson, (), (name, position, columns, rows, step, sortingOrder))

/// One decorative picture. A flat prop (a rug, a window in the wall) keeps its own order; any other
/// stands on the floor and is ordered by its height with the furniture.
struct PropJson {
    std::string name;
    PointJson position;
    bool flat = false;
    int32_t sortingOrder = 0;
    bool flipX = false;
};
BOOST_DESCRIBE_STRUCT(PropJson, (), (name, position, flat, sortingOrder, flipX))

/// A zone that dims or restores the guests who walk into it.
struct DayLightJson {
    PointJson position;
    PointJson size{1, 1};
    bool isLightON = true;
    bool isLightUpdate = false;
    bool isLightToogle = false;
    /// The soft light drawn over the floor where the zone is lit; empty for none.
    std::string picture;
};
BOOST_DESCRIBE_STRUCT(DayLightJson, (), (position, size, isLightON, isLightUpdate, isLightToogle, picture))

/// One stage's scene values.
struct StageFileJson {
    std::vector<BlockJson> wayPointList;
    PointJson startBlock;
    PointJson endBlock;
    std::vector<PointJson> partTimeCatBoxCreateList;
    std::vector<PointJson> chefCatBoxCreateList;
    std::vector<PointJson> partTimeCatStandingList;
    std::vector<PointJson> chefCatStandingList;
    PointJson hireCatStanding;
    /// The camera's start position, and the map's height that bounds its scrolling.
    PointJson camera;
    float mapSize = 0;
    int16_t enterFunnel = 0;
    int16_t nextStageBtnFunnel = 0;
    int16_t nextStageStartBtnFunnel = 0;
    /// "LocalKey" key of the tutorial's goal caption on the map (empty: none), and where it shows.
    std::string guideTextKey;
    PointJson guidePosition;
    PointJson cookingTablePreviewPosition;
    /// The staff-offer cat's spot and the door-to-door seller's spot.
    PointJson tempIapPosition;
    PointJson visitCatPosition;
    std::vector<TileJson> tileList;
    std::vector<PropJson> propList;
    std::vector<DayLightJson> dayLightList;
};
BOOST_DESCRIBE_STRUCT(StageFileJson, (),
                      (wayPointList, startBlock, endBlock, partTimeCatBoxCreateList, chefCatBoxCreateList,
                       partTimeCatStandingList, chefCatStandingList, hireCatStanding, camera, mapSize, enterFunnel,
                       nextStageBtnFunnel, nextStageStartBtnFunnel, guideTextKey, guidePosition,
                       cookingTablePreviewPosition, tempIapPosition, visitCatPosition, tileList, propList,
                       dayLightList))

}  // namespace tov
