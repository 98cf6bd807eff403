#include "service/cooking/Food.h"
#include "engine/asset/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/data/Global.h"
#include "foundation/util/SUtil.h"

namespace tov {
namespace {
constexpr const char* kFoodIcons = "FoodIconFolder/";
constexpr const char* kLyingLayer = "Object";
constexpr Color kPerfectTint{1, 235 / 255.f, 4 / 255.f, 1};
}  // namespace

SpriteRenderer* Food::Sprite()
{
    if (auto* sr = GetComponent<SpriteRenderer>())
        return sr;
    return &gameObject().AddComponent<SpriteRenderer>();
}

void Food::SetFood(const BigInt& _price, bool _perfect)
{
    perfect = _perfect;
    price = perfect ? BigInt(_price * Global::GetDefineIntValue("PERFECT_FOOD_RATE")) : _price;
    RefreshPrice();
    showPrice = false;
    SpriteRenderer* sr = Sprite();
    sr->color = perfect ? kPerfectTint : Color::White();
    const std::string icon = std::string(kFoodIcons) + foodData.Icon;
    if (!foodData.Icon.empty() && Resources::HasSprite(icon))
        sr->SetSprite(&Resources::GetSprite(icon));
}

void Food::RefreshPrice() { textPrice = SUtil::GetMoneyText(price); }

void Food::ObjectSetting(Transform& holder, bool _showPrice)
{
    gameObject().SetParent(&holder.gameObject(), false);
    transform().SetLocalPosition({0, 0, 0});
    // Set down, a dish lies on top of the counter that holds it; a cat that carries it draws it
    // with its own body.
    Sprite()->sortingLayer = SortingLayers::Index(kLyingLayer);
    SettingSortingOrder(SUtil::GetSortingLayer(transform().position().y) + 1);
    showPrice = _showPrice;
}

void Food::SettingSortingOrder(int _order) { Sprite()->sortingOrder = _order; }

void Food::SetVisible(bool visible) { gameObject().SetActive(visible); }

bool Food::IsVisible() const { return gameObject().activeSelf(); }

// A dish taken from the pool keeps its old values until it is priced again; these are cleared so
// that a dish given back never carries its last price on.
void Food::Resetting()
{
    price = 0;
    perfect = false;
    showPrice = false;
}

}  // namespace tov
