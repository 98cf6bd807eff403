#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include <boost/describe/class.hpp>
#include "world/stage/StageAreaType.h"

namespace tov {

class GameObject;
class BlockItem;
class SpriteParts;
class SpriteRenderer;
struct Sprite;

// One stage's layout file: the furniture of the stage (cooking tables with their spots, the groups of
// dining tables with their tables, seats and counters, and the serving pass). Keys are the member
// names; a key the file lacks keeps the value of a new record. Pictures are names below the stage
// picture root plus the folder of their kind (see `MapManager::GetStagePath`).

/// A point of the layout: world or local x and y, placed with z = 0.
struct PointJson {
    float x = 0;
    float y = 0;
    bool operator==(const PointJson&) const = default;
};
BOOST_DESCRIBE_STRUCT(PointJson, (), (x, y))

/// A picture and the order it draws in. An empty name: the renderer had no picture.
struct SpriteRenderJson {
    std::string name;
    int32_t sortingOrder = 0;
    /// Replaces the picture name when it is oldKey.
    void ChangeSpriteKey(const std::string& oldKey, const std::string& newKey);
    /// The record of a renderer: its picture's name ("" without one) and its draw order.
    void Setting(const SpriteRenderer& renderer);
    static SpriteRenderJson From(const SpriteRenderer& renderer);
};
BOOST_DESCRIBE_STRUCT(SpriteRenderJson, (), (name, sortingOrder))

/// A picture by name. An empty name: there was no picture.
struct SpriteJson {
    std::string name;
    void ChangeSpriteKey(const std::string& oldKey, const std::string& newKey);
    /// The record of a picture by its own name (the last part of its resource name); empty for none.
    static SpriteJson From(const Sprite* sprite);
};
BOOST_DESCRIBE_STRUCT(SpriteJson, (), (name))

/// One decorative part of a cooking table, a cooking spot or the serving pass.
struct PartsJson {
    SpriteRenderJson sprite;
    PointJson localPosition;
    /// The record of a placed part: its local x and y and its renderer.
    void Setting(const SpriteParts& part, const SpriteRenderer& renderer);
    static PartsJson From(const SpriteParts& part, const SpriteRenderer& renderer);
};
BOOST_DESCRIBE_STRUCT(PartsJson, (), (sprite, localPosition))

/// One cooking spot of a cooking table. `cookingPos` is the offset to the waypoint where the cook
/// stands; the counter's own draw order comes from its height, not from the file.
struct CookingJson {
    PointJson localPosition;
    PointJson cookingPos;
    SpriteRenderJson tableSprite;
    std::vector<PartsJson> partsList;
};
BOOST_DESCRIBE_STRUCT(CookingJson, (), (localPosition, cookingPos, tableSprite, partsList))

/// One dish's cooking table; the n-th record goes with the stage's n-th dish of the menu.
struct CookingTableJson {
    PointJson position;
    StageAreaType stageAreaType = StageAreaType::None;
    SpriteRenderJson toolTableSprite;
    std::vector<PartsJson> toolPartsList;
    std::vector<CookingJson> cookingJsonList;
};
BOOST_DESCRIBE_STRUCT(CookingTableJson, (),
                      (position, stageAreaType, toolTableSprite, toolPartsList, cookingJsonList))

/// A seat or an order seat. `seatPos` is the offset to the guest's waypoint.
struct SeatJson {
    PointJson localPos;
    PointJson seatPos;
    int32_t seatIndex = 0;
    bool chair = false;
    SpriteJson seatSprite;
};
BOOST_DESCRIBE_STRUCT(SeatJson, (), (localPos, seatPos, seatIndex, chair, seatSprite))

/// A counter where a cat stands; `seatPos` is the offset to the cat's waypoint.
struct CounterJson {
    PointJson localPos;
    PointJson seatPos;
    SpriteJson counterSprite;
};
BOOST_DESCRIBE_STRUCT(CounterJson, (), (localPos, seatPos, counterSprite))

/// One dining table: its unlock index, seats, order seats and the two counters.
struct TableJson {
    PointJson localPos;
    int32_t tableIndex = 0;
    std::vector<SeatJson> seatList;
    std::vector<SeatJson> orderSeatList;
    CounterJson seatCounter;
    CounterJson orderSeatCounter;
};
BOOST_DESCRIBE_STRUCT(TableJson, (), (localPos, tableIndex, seatList, orderSeatList, seatCounter, orderSeatCounter))

/// One group of dining tables drawn as one picture; picture i shows the group up to its i-th table.
struct GuestTableJson {
    PointJson position;
    std::vector<SpriteJson> tableSpriteList;
    std::vector<TableJson> tableList;
};
BOOST_DESCRIBE_STRUCT(GuestTableJson, (), (position, tableSpriteList, tableList))

/// One tray spot of the serving pass: where the kitchen cat puts a dish down (`chefPos`) and where
/// the floor cat takes it up (`partPos`), both offsets to waypoints.
struct ServingJson {
    PointJson localPos;
    SpriteRenderJson servingSprite;
    PointJson chefPos;
    PointJson partPos;
};
BOOST_DESCRIBE_STRUCT(ServingJson, (), (localPos, servingSprite, chefPos, partPos))

/// The serving pass between kitchen and floor.
struct ServingTableJson {
    PointJson position;
    std::vector<ServingJson> servingList;
    std::vector<PartsJson> partsList;
};
BOOST_DESCRIBE_STRUCT(ServingTableJson, (), (position, servingList, partsList))

/// The whole layout of one stage. The serving pass is there only when the file names one.
struct StageJsonData {
    std::vector<CookingTableJson> cookingTableList;
    std::vector<GuestTableJson> guestTableList;
    std::optional<ServingTableJson> servingTable;
};
// `servingTable` is read and written by hand: its absence is meaningful.
BOOST_DESCRIBE_STRUCT(StageJsonData, (), (cookingTableList, guestTableList))

/// A waypoint as a record: its position and its two flags. Our stage files list their waypoints so.
struct BlockJson {
    PointJson blockPosition;
    bool seat = false;
    bool rotationStartPoint = false;

    BlockJson() = default;
    /// The record of an existing waypoint.
    explicit BlockJson(const BlockItem& item);
    /// Makes a scene object "WayPoint" under parent with a `BlockItem` at the position (z = 0)
    /// carrying both flags.
    BlockItem& Create(GameObject& parent) const;
};
BOOST_DESCRIBE_STRUCT(BlockJson, (), (blockPosition, seat, rotationStartPoint))

}  // namespace tov
