/*
 * Adds up a table's tip, shows the amount and pays it out on a tap. After the pool hands the coin
 * out with a price of 0, Table links itself and calls Set once for each dish that brings a tip.
 * Interact ends the cycle: it unlinks the table, pays the sum and returns the coin to the pool.
 */
#include "service/dining/Tip.h"
#include "commerce/challenge/ChallengeEvent.h"
#include "commerce/event/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/core/PoolManager.h"
#include "foundation/data/Global.h"
#include "foundation/effects/CoinEffect.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/sound/MGSound.h"
#include "foundation/util/SUtil.h"
#include "progression/collection/CollectionSystem.h"
#include "progression/costume/CostumeManager.h"
#include "service/dining/Table.h"
#include "services/device/VibrationUtil.h"

namespace tov {

namespace {
constexpr int32_t kTipMultiplierEntry = 5;
constexpr int64_t kCollectVibrationMs = 130;
// Draw order above the table group's height: the shadow, then the sparkle.
constexpr int kShadowOrder = 1;
constexpr int kSparkleOrder = 2;

}  // namespace

void Tip::Init()
{
    const GameObject& self = gameObject();
    priceText = self.FindDeepComponent<Text>("priceText", true);
    shadowSr = self.FindDeepComponent<SpriteRenderer>("shadow", true);
    coinParticle = self.FindDeepComponent<ParticleSystem>("coinFx", true);
    // A missing child is only logged; later code tests each one before use, so the coin still
    // counts and pays.
    if (!priceText || !shadowSr || !coinParticle)
        Log::Error("{}: a tip needs a text priceText, a sprite shadow and a particle effect coinFx", self.name);
}

void Tip::Setting()
{
    // Set adds to the price, so without this a reused coin would start with the sum of its last
    // round.
    price = 0;
}

void Tip::LinkSeat(Table& _table)
{
    myTable = &_table;
}

void Tip::Set(const BigInt& p)
{
    // The big rate is rolled anew on each call, so one coin can hold both normal and big shares.
    const bool big = SUtil::RandomFunc(CostumeManager::Instance().bigTip_Costume);
    const int32_t rate = Global::GetDefineIntValue(big ? "BIG_TIP_COIN_RATE" : "TIP_COIN_RATE");
    const double multiplier = CollectionSystem::Instance().GetCollectionBuffValue(kTipMultiplierEntry);
    // With 40 held, p 10, rate 3 and multiplier 2, the share is 60 and the coin then holds 100.
    price += SUtil::Multiply(p * BigInt(rate), multiplier);
    if (Text* text = priceText.get())
        text->SetText(SUtil::GetMoneyText(price));
    const Table* table = myTable.get();
    const Transform* group = table ? table->transform().parent() : nullptr;
    const int height = SUtil::GetSortingLayer(group ? group->position().y : transform().position().y);
    if (SpriteRenderer* shadow = shadowSr.get())
        shadow->sortingOrder = height + kShadowOrder;
    if (ParticleSystem* sparkle = coinParticle.get())
        sparkle->sortingOrder = height + kSparkleOrder;
}

void Tip::Interact()
{
    // A second tap in the same frame, after the coin went back, finds it in its pool.
    if (InPool())
        return;
    // Without this the table's next dish would grow the collected coin. The comparison leaves the
    // link alone if it already points to another tip.
    if (Table* table = myTable.get(); table && table->myTip.get() == this)
        table->myTip = nullptr;
    if (ChallengeEvent* challenge = EventManager::challengeEvent.get())
        challenge->SetValue(eChallengeType::Tip, 1);
    CoinEffect* coins = EffectManager::Pop<CoinEffect>(transform().position(), nullptr);
    // The money is paid even when no effect could be had, and the effect shows the amount GetMoney
    // returned, not the raw price.
    const BigInt paid = GameManager::GetMoney(price, true);
    if (coins != nullptr)
        coins->Set(paid);
    MGSound::instance().PlayEff("UI_Cash");
    VibrationUtil::Vibrate(kCollectVibrationMs);
    // The return to the pool comes last, because the steps above still read this coin's position
    // and price.
    PoolManager::Push(*this);
}

}  // namespace tov
