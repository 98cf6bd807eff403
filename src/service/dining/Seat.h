#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/data/BigInt.h"

namespace tov {

struct Sprite;
struct SeatJson;
class BlockItem;
class Guest;
class SpriteRenderer;
class Table;
class Transform;

/// A place at a dining table: a table seat where a guest waits for its dishes (on drive-through
/// stages, where a car stops) or an order seat where it gives its order. A guest reserves it and
/// frees it again; the dining room hands out the free ones by `seatIndex`.
class Seat : public Component {
public:
    void Load(const SeatJson& json);
    /// Readies the seat once the room is loaded: free, drawn by its height, bound to its waypoint.
    void Init(Table& _table);

    bool IsSeating() const { return isSeating; }
    void SetIsSeating(bool on) { isSeating = on; }
    Guest* MyGuest() const;
    void SetMyGuest(Guest* guest);

    Table* GetTable() const;
    Transform* GetTablePos() const;
    Transform* GetTipPos() const;
    /// Lets the seat's table place or grow its tip from a dish handed over here.
    void TipSetting(const BigInt& _price);
    BlockItem* GetGuestBlockItem() const;
    /// The waypoint of the table's serving counter, where a cat hands over a dish.
    BlockItem* GetCounterBlockItem() const;
    /// The waypoint of the table's order counter, where a cat takes the order.
    BlockItem* GetOrderCounterBlock() const;
    bool GetCheir() const { return chair; }
    int32_t SeatIndex() const { return seatIndex; }
    glm::vec2 SeatPos() const { return seatPos; }
    SpriteRenderer* Renderer() const;

    /// The packaged picture of a seat or a counter, from the seats' folder; none for an empty name.
    static const Sprite* GetSeatSprite(const std::string& name);

    /// Where a seat draws: one step behind its own height, a chair behind everything.
    static int SortingOrderFor(float worldY, bool chair);
    static constexpr int chairSortingOrder = -1000000;

private:
    bool isSeating = false;
    Ref<Guest> myGuest;
    Ref<BlockItem> guestBlockItem;
    Ref<Table> table;
    Ref<SpriteRenderer> sr;
    int32_t seatIndex = 0;
    bool chair = false;
    glm::vec2 seatPos{0, 0};
};

}  // namespace tov
