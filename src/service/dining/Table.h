#pragma once
#include <cstdint>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/data/BigInt.h"

namespace tov {

struct TableJson;
struct SeatJson;
struct CounterJson;
class BlockItem;
class Counter;
class GuestTable;
class Seat;
class Tip;
class Transform;

/// One dining table of a group: its table seats, order seats, the serving and order counters where
/// cats stand, and the spot where a tip lies. Hidden until its unlock index is switched on.
class Table : public Component {
public:
    void Load(const TableJson& json);
    /// Hides the table and readies its seats and counters.
    void Init(GuestTable& _guestTable);
    /// The table, its seats and its counters appear.
    void On();

    Seat& MakeSeat();
    Counter& MakeCounter();
    Seat& LoadSeat(const SeatJson& json);
    Counter& LoadCounter(const CounterJson& json);

    BlockItem* GetCounterBlockItem() const;
    BlockItem* GetOrderCounterBlockItem() const;

    GuestTable* GetGuestTable() const;
    const std::vector<Seat*>& SeatList() const { return seatList; }
    const std::vector<Seat*>& OrderSeatList() const { return orderSeatList; }
    Counter* SeatCounter() const;
    Counter* OrderSeatCounter() const;
    Transform* TipTrm() const;
    int32_t TableIndex() const { return tableIndex; }

    /// A dish was handed over at this table: whether it brings a tip of `_price` (the current
    /// revenue of the dish's cooking table). Area 1, stage 2 gives only its one scripted tip.
    void TipSetting(const BigInt& _price);
    /// Places the table's tip if none lies here, grows it by `_price` and returns it.
    Tip* SpawnTip(const BigInt& _price);

    /// The tip lying on this table (tips set and clear it).
    Ref<Tip> myTip;

private:
    Ref<GuestTable> guestTable;
    // Seats and counters are children of the table and go with it.
    std::vector<Seat*> seatList;
    std::vector<Seat*> orderSeatList;
    Ref<Counter> seatCounter;
    Ref<Counter> orderSeatCounter;
    Ref<Transform> tipTrm;
    int32_t tableIndex = 0;
};

}  // namespace tov
