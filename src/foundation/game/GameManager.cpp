#include "foundation/game/GameManager.h"
#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/sound/MGSound.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "world/box/IInteract.h"

namespace tov {
namespace {
// A tap looks for a map object in a small box around the world point under the finger.
constexpr glm::vec2 kTapBox{0.1f, 0.1f};
constexpr int kFrameRate = 60;

IInteract* InteractAt(glm::vec2 canvasPoint, glm::vec2& worldPoint, bool& hitSomething)
{
    hitSomething = false;
    const Camera* camera = Camera::main();
    if (camera == nullptr)
        return nullptr;
    worldPoint = glm::vec2(camera->CanvasToWorld(canvasPoint));
    const std::vector<BoxCollider2D*> hits = Physics2D::OverlapBox(worldPoint, kTapBox);
    if (hits.empty())
        return nullptr;
    hitSomething = true;
    // The tappable part is the collider's own object or one of its parents.
    for (GameObject* o = &hits.front()->gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* i = dynamic_cast<IInteract*>(c.get()); i && c->IsAlive())
                return i;
    return nullptr;
}

}  // namespace

void GameManager::Awake()
{
    (void)kFrameRate;  // the desktop loop already runs at the display's rate, 60 frames a second in the driver
    currentGameState = GameState::NotPlaying;
    moneyRate = 1;
}

void GameManager::Start()
{
    // The time away: from the last departure to this start, never negative.
    const auto& access = DataManager::GetSaveData().userSaveData.accessData;
    const auto away = SUtil::GetTimeInterval(access.EnterTime, access.QuitTime);
    passedTime = away ? std::max(0.0, std::chrono::duration<double>(*away).count()) : 0.0;
}

void GameManager::Init()
{
    MGSound::instance().PlayBgm("VeskAlps");
    gem = DataManager::GetSaveData().userSaveData.Gem;
}

BigInt GameManager::GetMoney(const BigInt& _amount, bool rate)
{
    GameManager& self = Instance();
    const BigInt added = rate ? SUtil::Multiply(_amount, self.moneyRate) : _amount;
    self.money += added;
    DataManager::GetSaveData().gameSaveData.myMoney = ToDecimalText(self.money);
    self.UIUpdate();
    return added;
}

bool GameManager::UseMoney(const BigInt& _amount)
{
    GameManager& self = Instance();
    if (self.money < _amount)
        return false;
    self.money -= _amount;
    DataManager::GetSaveData().gameSaveData.myMoney = ToDecimalText(self.money);
    self.UIUpdate();
    return true;
}

bool GameManager::CheckMoney(const BigInt& _amount) { return Instance().money >= _amount; }

BigInt GameManager::GetMoneyAmount() { return Instance().money; }

void GameManager::GetGem(int64_t _amount, std::string_view _type)
{
    GameManager& self = Instance();
    self.GemEvent("GemEarned", _amount, _type);
    self.gem += _amount;
    DataManager::GetSaveData().userSaveData.Gem = self.gem;
    self.UIUpdate();
}

bool GameManager::UseGem(int64_t _amount, std::string_view _type)
{
    GameManager& self = Instance();
    if (self.gem < _amount) {
        UIHandler::ShowPopup("GemLackPopup");
        return false;
    }
    self.GemEvent("GemConsumed", _amount, _type);
    self.gem -= _amount;
    DataManager::GetSaveData().userSaveData.Gem = self.gem;
    self.UIUpdate();
    return true;
}

bool GameManager::CheckGem(int64_t _amount) { return Instance().gem >= _amount; }

int64_t GameManager::GetGemAmount() { return Instance().gem; }

void GameManager::SetMoneyRate(double rate)
{
    GameManager& self = Instance();
    self.moneyRate = rate;
    if (UIHandler::HasInstance())
        if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
            panel->MoneyRateUIUpdate(self.moneyRate);
}

// The stage change is written with the stage's build and tear-down; until then the end is only noted.
void GameManager::GameEnd(bool forced)
{
    Log::Info("GameEnd{}", forced ? " (forced)" : "");
}

GameState GameManager::GetGameState() { return Instance().currentGameState; }

void GameManager::SetGameState(GameState _state) { Instance().currentGameState = _state; }

void GameManager::UIUpdate()
{
    GemUIUpdate();
    MoneyUIUpdate();
}

void GameManager::GemUIUpdate()
{
    if (!UIHandler::HasInstance())
        return;
    if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
        panel->GemUIUpdate(gem);
}

void GameManager::MoneyUIUpdate()
{
    if (!UIHandler::HasInstance())
        return;
    if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
        panel->MoneyUIUpdate(money);
}

void GameManager::GemEvent(const char* name, int64_t amount, std::string_view type) const
{
    (void)name;
    (void)amount;
    (void)type;
}

void GameManager::Update()
{
    // A press that begins over the UI belongs to the UI, release and all.
    if (!isTouching && Input::pointerPressedThisFrame() && !EventSystem::IsPointerOverUI()) {
        isTouching = true;
        touchStartTime = float(Time::time());
        PressCheck(Input::pointerPosition());
    }
    if (isTouching && Input::pointerReleasedThisFrame()) {
        isTouching = false;
        const float held = float(Time::time()) - touchStartTime;
        if (held < touchInterval)
            TapCheck(Input::pointerPosition());
        else
            Log::Debug("터치 시간 초과 - 현재 : {0}/ 기준 : {1}", held, touchInterval);
    }
}

void GameManager::PressCheck(glm::vec2 canvasPoint)
{
    bool hit = false;
    if (IInteract* i = InteractAt(canvasPoint, lasPos, hit))
        i->TouchTween();
}

void GameManager::TapCheck(glm::vec2 canvasPoint)
{
    bool hit = false;
    if (IInteract* i = InteractAt(canvasPoint, lasPos, hit))
        i->Interact();
}

void GameManager::UpdateCountryCode(SystemLanguage language)
{
    systemLanguage = language;
    const auto found = std::ranges::find(supportedSystemLanguage, language);
    if (found != supportedSystemLanguage.end())
        DataManager::GetSaveData().userSaveData.Language = int(found - supportedSystemLanguage.begin());
    if (UIHandler::HasInstance())
        UIHandler::Instance().Localize();
}

bool GameManager::CheckCountry(const std::vector<SystemLanguage>& languages) const
{
    return std::ranges::find(languages, systemLanguage) != languages.end();
}

SystemLanguage GameManager::LanguageOfTag(std::string_view tag)
{
    std::string t(tag);
    std::ranges::transform(t, t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::ranges::replace(t, '_', '-');
    const std::string base = t.substr(0, t.find('-'));
    if (base == "zh") {
        // Traditional characters: Taiwan, Hong Kong, Macau, or the script named outright.
        const bool traditional = t.find("hant") != std::string::npos || t.find("-tw") != std::string::npos ||
                                 t.find("-hk") != std::string::npos || t.find("-mo") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    static constexpr std::pair<std::string_view, SystemLanguage> kBases[] = {
        {"en", SystemLanguage::English},    {"th", SystemLanguage::Thai},      {"ko", SystemLanguage::Korean},
        {"ja", SystemLanguage::Japanese},   {"de", SystemLanguage::German},    {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian}, {"pt", SystemLanguage::Portuguese}, {"es", SystemLanguage::Spanish},
        {"fr", SystemLanguage::French},
    };
    for (const auto& [code, language] : kBases)
        if (base == code)
            return language;
    return SystemLanguage::Unknown;
}

void GameManager::GetCountryCode()
{
    auto& user = DataManager::GetSaveData().userSaveData;
    if (user.Language < 0 || user.Language >= int(supportedSystemLanguage.size())) {
        // On the desktop the device language is the desktop's own (or the driver's --locale).
        const IDevice* device = Platform::Get().device;
        const SystemLanguage wanted = LanguageOfTag(device ? device->LanguageTag() : "");
        const auto found = std::ranges::find(supportedSystemLanguage, wanted);
        user.Language = found == supportedSystemLanguage.end() ? 0 : int(found - supportedSystemLanguage.begin());
    }
    systemLanguage = supportedSystemLanguage[size_t(user.Language)];
}

}  // namespace tov
