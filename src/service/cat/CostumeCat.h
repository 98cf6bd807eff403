#pragma once
#include "engine/core/Routine.h"
#include "service/cat/Cat.h"
#include "service/cat/CostumeWorkValues.h"

namespace tov {

class Costume;

/// The three costumes a cat wears, none where it wears none of that kind.
struct CostumeEntityData {
    const Costume* hatCostume = nullptr;
    const Costume* clothingCostume = nullptr;
    const Costume* accessoriesCostume = nullptr;
};

/// A cat dressed in the player's costumes of its wear slot: they set its skins, its profit bonus,
/// its own speed and cooking values, and add to the restaurant's costume totals.
class CostumeCat : public Cat, public CostumeWorkValues {
public:
    /// The wear slot: 1 for the master cat, the staff index for a staff cat.
    int32_t index = 0;
    float profitValue = 0;
    bool doubleProfit_CostumeValue = false;
    CostumeEntityData costumeEntityData;
    RoutineHandle staffTutoCheckCo;

    void SetMoveData() override;
    void ValueSetting() override;
    /// Takes a wear slot; the first staff cat waits for its tutorial step when that is due.
    void SettingCostumeIndex(int32_t _index);
    /// Dresses the cat, then works out its speed and values again.
    void UpdateCostumeSetting();
    /// Wears the slot's costumes and adds their bonuses.
    void CostumeDataSetting();
    /// Adds the special bonuses of one worn costume that act at its level.
    void BuffSetting(const Costume& _costume);
    /// The same for any cat: its own bonuses go to `own`, `profit` and `doubleProfit`, the others
    /// into the restaurant's totals; the profit bonuses too, unless `profitBonus` takes them.
    static void AddBonuses(const Costume& _costume, CostumeWorkValues& own, float& profit,
                           bool& doubleProfit, float* profitBonus = nullptr);
};

}  // namespace tov
