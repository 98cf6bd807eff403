#pragma once
#include <gtest/gtest.h>
#include <optional>
#include "service/dining/GuestTableManager.h"
#include "service/guest/Guest.h"
#include "world/WaypointGrid.h"
#include "world/map/StageJsonData.h"

namespace tov {

/// A guest that walks at whatever speed its test gives it.
struct RoomGuest : Guest {
    void SetMoveData() override {}
};

/// The dining room of one table with one chair: the group stands at (4, 4), so the table's order
/// and serving counters put a cat on (4, 3); a pass, when given, comes with it.
inline void LayOneTableRoom(testing_world::WaypointGrid& grid, std::optional<ServingTableJson> pass = std::nullopt)
{
    const SeatJson seat{{0, 1}, {0, 0}, 0, true, {"chair_1"}};
    const TableJson table{{0, 0}, 0, {seat}, {}, {{0, -1}, {0, 0}, {""}}, {{0, -1}, {0, 0}, {""}}};
    const GuestTableJson group{{4, 4}, {{"table_1"}}, {table}};
    GuestTableManager& room = GuestTableManager::Instance();
    room.StartRoutine(room.Setting({group}, std::move(pass)));
    grid.Frame();
}

/// A guest standing at (4, 5) and holding the room's one seat, waiting for its dish.
inline Guest& SeatedGuest(testing_world::WaypointGrid& grid)
{
    auto& guest = grid.scene.Create("Guest").AddComponent<RoomGuest>();
    guest.InitMoveData(&grid.At(4, 5));
    const auto& seats = GuestTableManager::Instance().seatList;
    EXPECT_FALSE(seats.empty());
    if (!seats.empty())
        guest.mySeat = seats.front();
    return guest;
}

}  // namespace tov
