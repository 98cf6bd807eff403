#pragma once
#include <functional>
#include <optional>
#include <vector>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

struct GuestTableJson;
struct ServingTableJson;
class GuestTable;
class Guest;
class Seat;
class ServingTable;
class TableBox;

/// The dining room of the running stage: the table groups built from the layout, every order seat
/// and table seat in `seatIndex` order, the guests that wait for dishes, the boxes of tables not yet
/// opened and the serving pass. It hands out the lowest free seats and moves the queue of cars up.
class GuestTableManager : public MonoSingleton<GuestTableManager> {
public:
    Routine Setting(const std::vector<GuestTableJson>& guestTableJsonList,
                    const std::optional<ServingTableJson>& servingTableJson);
    Routine Over();

    bool OrderTableCheck() const;
    Seat* GetOrderTable() const;
    bool TableCheck() const;
    Seat* TableSearch() const;

    /// A guest has reached its table seat and waits for dishes.
    void SetDeliverSeat(Guest& _guest);
    /// The guests that may be served now; none when nobody waits. On drive-through stages only the
    /// first car, once it stands at its seat.
    std::optional<std::vector<Guest*>> GetDeliverGuests() const;
    /// The same guests written into a list the caller keeps (emptied first), so that asking every
    /// frame allocates nothing; false when nobody waits.
    bool FillDeliverGuests(std::vector<Guest*>& out) const;
    void RemoveDeliverGuest(Guest& _guest);

    /// Places one unlock box for the tables of this index; opening it switches them on and then
    /// runs the callback. An index that no table bears places nothing (logged).
    void InitTable(int _index, std::function<void()> _callback);
    /// Switches every table of this index on at once.
    void LoadTable(int _index);

    GuestTable& MakeGuestTable();
    ServingTable& MakeServingTable();

    bool driveThruChecking = false;
    std::vector<Seat*> orderSeatList;
    std::vector<Ref<Guest>> deliverGuestList;
    std::vector<Ref<TableBox>> tableBoxList;
    Ref<ServingTable> servingTable;
    std::vector<GuestTable*> guestTableList;
    std::vector<Seat*> seatList;

    /// The drive-through switch; set from the current stage's kind when the room is built, so the
    /// room can also be tested without a stage.
    bool driveThrough = false;

private:
    bool IsDriveThrough() const;
};

}  // namespace tov
