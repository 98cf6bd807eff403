#pragma once
#include <cstdint>
#include "engine/core/Component.h"
#include "foundation/data/BigInt.h"

namespace tov {

class Text;

/// A bench piece for the money text: it shows the money text of the amount set on its object, and
/// follows that amount as it changes.
class BigIntTest : public Component {
public:
    /// The amount to show; a scene or a test sets it.
    int64_t new_amount = 0;
    /// The label that shows it; the object's own label when none is given.
    Ref<Text> tmGold;

    const BigInt& amount() const { return shown; }

    /// Reads `new_amount`, a decimal 64-bit integer.
    void Configure(const Properties& props) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Show();
    BigInt shown = 0;
};

}  // namespace tov
