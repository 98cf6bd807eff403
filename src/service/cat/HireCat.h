#pragma once
#include <string>
#include "engine/core/Object.h"
#include "service/cat/Cat.h"
#include "service/cat/CostumeWorkValues.h"

namespace tov {

class Button;

/// The hired manager cat: it works with the costumes it brings, and its dishes sell for its profit
/// value times its hire bonus while the hire runs. While the hire is over it stands aside on its
/// spot with a re-hire button over its head; while it works, a gauge under it shows the time left.
class HireCat : public Cat, public CostumeWorkValues {
public:
    float profitValue = 1;
    float profitAdd_Hire_Costume = 1;

    Ref<Button> rehireButton;
    Ref<GameObject> timeGauge;
    Ref<Image> timeGaugeFill;

    /// Binds the re-hire button, which offers to keep the cat for longer, and the time gauge.
    void Init() override;
    /// Taken from the pool to work: the button away, the gauge shown.
    void Setting() override;
    void SetMoveData() override;
    void ValueSetting() override;

    /// Wears the body of a staff cat (a fur skin of the cat rig); empty: its own body.
    void SetSkeleton(const std::string& _skeleton);
    const std::string& Body() const { return bodySkin; }
    /// Wears the hired staff's costumes and takes their bonuses: its own values, its hire bonus from
    /// their profit bonuses, and every other bonus into the restaurant's totals.
    void CostumeDataSetting();
    /// Dresses the cat, then works out its speed and values again.
    void UpdateCostumeSetting();

    /// The hire is over: it walks to its spot, where the re-hire button shows.
    void Stop(BlockItem* standingBlock);
    /// Stands on its spot at once, re-hire button shown, as during the cool-down.
    void StopByNext(BlockItem* standingBlock);
    /// The hire goes on: the button away, the gauge shown.
    void Extend();
    bool RehireShown() const;
    bool TimeGaugeShown() const;

protected:
    void Update() override;

private:
    void ShowRehire(bool on);
    std::string ownBody;
};

}  // namespace tov
