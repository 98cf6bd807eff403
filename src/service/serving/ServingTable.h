#pragma once
#include <optional>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tov {

struct ServingTableJson;
class Food;
class Guest;
class MovingEntity;
class Serving;
class SpriteParts;

/// One dish lying on the pass for a guest, and the spot it lies on.
struct ServingData {
    ServingData(Serving& _serving, Food& _food, Guest& _guest);

    Ref<Serving> serving;
    Ref<Food> food;
    Ref<Guest> guest;
};

/// The serving pass between kitchen and floor: kitchen cats lay their dishes on its spots, floor
/// cats carry them on to the guests. It picks the spot for each kitchen dish and keeps the dishes
/// waiting for a floor cat, oldest first.
class ServingTable : public Component {
public:
    /// Builds the pass from its layout record: its place, its spots and its decorative parts.
    void Load(const ServingTableJson& json);
    /// Prepares every spot.
    void Init();
    /// Picks and reserves the spot for the dish a kitchen cat carries from where it stands: of the
    /// three nearest spots (fewer when the pass has fewer) the one with the fewest dishes, the nearer
    /// on a tie. Null when the pass has no spot.
    Serving* GetNearServing(const MovingEntity& _cat);
    /// The dish is laid on the spot, pending for its guest.
    void ServingDataSetting(Guest& _guest, Food& _food, const MovingEntity* _cat, Serving& _serving);
    /// Some pending dish is for one of these guests (false for none).
    bool CheckServingData(const std::optional<std::vector<Guest*>>& deliverGuestList) const;
    /// Takes the oldest pending dish for one of these guests off the pending list; none when none is.
    std::optional<ServingData> GetServingData(const std::optional<std::vector<Guest*>>& deliverGuestList);
    /// The floor cat has reached the spot and takes the dish off it.
    void RemoveServingData(const ServingData& _servingData);

    /// Dishes on the pass not yet given to a floor cat, in the order they were laid down.
    std::vector<ServingData> servingDataList;
    /// The spots and the decorative parts, in layout order.
    std::vector<Ref<Serving>> servingAreaList;
    std::vector<Ref<SpriteParts>> partsList;

private:
    /// How many of the nearest spots a kitchen dish may go to.
    static constexpr size_t kSpotsConsidered = 3;
};

}  // namespace tov
