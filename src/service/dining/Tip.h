#pragma once
#include "engine/core/Object.h"
#include "foundation/core/PoolableMono.h"
#include "foundation/data/BigInt.h"
#include "world/box/IInteract.h"

namespace tov {

class ParticleSystem;
class SpriteRenderer;
class Table;
class Text;

/// The pooled coin a table leaves after a dish: it lies on the table's tip point, grows with every
/// further dish that brings a tip there, and pays its coins when the player taps it.
class Tip : public PoolableMono, public IInteract {
public:
    /// Coins it holds; 0 when taken from the pool.
    BigInt price;
    Ref<Text> priceText;
    Ref<Table> myTable;
    Ref<SpriteRenderer> shadowSr;
    Ref<ParticleSystem> coinParticle;

    /// Finds the amount's text, the shadow and the sparkle among the children.
    void Init() override;
    void Setting() override;
    void Resetting() override {}
    /// The tap: frees the table, pays the coins with the income rate, and goes back to the pool.
    void Interact() override;
    void TouchTween() override {}

    /// Adds `p` times the tip rate (now and then the big one) and the collection's multiplier.
    void Set(const BigInt& p);
    void LinkSeat(Table& _table);
};

}  // namespace tov
