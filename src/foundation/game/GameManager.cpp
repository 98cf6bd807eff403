/*
 * Carries the game from the title screen into play and through each stage change, and holds the
 * coins, the gems and the income rate. Init starts GameInitCo, which steps through services, data,
 * stage and main screen; GameEnd later checks the stage and starts GameEndCo for the next one. A
 * coin or gem change alters the figure here, copies it into the save record and then reaches the
 * screens. Each frame Update turns the pointer into a press or a tap on a map object. Four private
 * flags keep the routines from overlapping themselves and tell callers how far start-up has come.
 */
#include "foundation/game/GameManager.h"
#include <algorithm>
#include <cctype>
#include <chrono>
#include <limits>
#include <string>
#include "commerce/ads/AdManager.h"
#include "engine/asset/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "commerce/challenge/ChallengeEvent.h"
#include "commerce/event/EventManager.h"
#include "commerce/shop/BMManager.h"
#include "foundation/data/Global.h"
#include "progression/boost/EfficientSystem.h"
#include "progression/collection/CollectionPopup.h"
#include "progression/costume/CostumeManager.h"
#include "progression/visitcat/VisitCatPopup.h"
#include "commerce/challenge/ChallengePanel.h"
#include "commerce/shop/ShopPanel.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/startup/NextStagePanel.h"
#include "foundation/startup/TitlePanel.h"
#include "progression/tutorial/TutorialManager.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "services/analytics/AppsFlyerLogger.h"
#include "services/analytics/FunnelLogger.h"
#include "services/analytics/SFirebaseSystem.h"
#include "services/analytics/TDLogger.h"
#include "services/invite/InviteFriendPanel.h"
#include "services/promotion/CrossPromotionIcon.h"
#include "services/promotion/CrossPromotionPopup.h"
#include "services/update/UpdateNoticePopup.h"
#include "world/stage/StageManager.h"
#include "world/upgrade/UpgradeManager.h"
#include "world/upgrade/UpgradePopup.h"
#include "foundation/save/DataManager.h"
#include "foundation/sound/MGSound.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "world/box/IInteract.h"

namespace tov {
namespace {
// Start-up waits this long, in real time, for each outside service before it goes on without it.
constexpr double kServiceSeconds = 10;
// How far the title's gauge has come after each part of start-up (the data chain fills it to 30 %).
constexpr float kProgressServices = 0.45f;
// GameInitCo reports these in rising order, 0.45, 0.6, 0.9 and at last 1; a new step needs a value
// between its neighbours, or the reported progress would fall.
constexpr float kProgressStages = 0.6f;
constexpr float kProgressStageBuilt = 0.9f;

void ShowTitleProgress(float fraction)
{
    // Without a title panel the report is dropped, so start-up does not depend on that screen.
    if (auto* title = UIHandler::GetPanel<TitlePanel>())
        title->SetProgress(fraction);
}

// A tap looks for a map object in a small box around the world point under the finger.
constexpr glm::vec2 kTapBox{0.1f, 0.1f};
constexpr int kFrameRate = 60;

// The name and keys of one gem event.
struct GemEventKeys {
    const char* name;
    // Takes the area count, while the level key below takes the stage count: the analytics names
    // sit one step away from the names in StageManager.
    const char* stage;
    const char* level;
    const char* amount;
    const char* type;
};

// The analytics events of a gain and a use of gems, each with its own keys.
constexpr GemEventKeys kGemEarned{"GemEarned", "GemEarned_Stage", "GemEarned_Level", "GemEarned_Amount",
                                  "GemEarned_Type"};
constexpr GemEventKeys kGemConsumed{"GemConsumed", "GemConsumed_Stage", "GemConsumed_Level",
                                    "GemConsumed_Amount", "GemConsumed_Type"};

// Tells analytics where the player stands when gems are gained or used.
void GemEvent(const GemEventKeys& keys, int64_t amount, std::string_view type)
{
    const StageManager& stages = StageManager::Instance();
    // A flat list of key, value, key, value. Ten gems earned in area 2, stage 3 give
    // GemEarned_Stage 2, GemEarned_Level 3, GemEarned_Amount 10 and then the type. An entry added
    // without its partner would shift every pair after it.
    const std::vector<std::string> param {
        keys.stage,
        std::to_string(stages.currentAreaCount),
        keys.level,
        std::to_string(stages.currentStageCount),
        keys.amount,
        std::to_string(amount),
        keys.type,
        std::string(type),
    };
    SFirebaseSystem::EventLog(keys.name, param);
    TDLogger::LogTDEvent(keys.name, param);
}

// Returns the interactable under a canvas point, or null. The two outputs serve the callers:
// worldPoint keeps its old value when there is no camera, and hitSomething tells bare ground from
// a collider that has nothing to interact with.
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
    // Set before the search for an interactable, so that a plain collider still counts as a hit
    // and TapCheck does not take it for empty ground.
    hitSomething = true;
    // The tappable part is the collider's own object or one of its parents.
    for (GameObject* o = &hits.front()->gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* i = dynamic_cast<IInteract*>(c.get()); i && c->IsAlive())
                return i;
    // Reached when neither the first collider's object nor a parent has a live interactable; the
    // other colliders in the box are not tried.
    return nullptr;
}

// The gems after earning or spending an amount: the sum stops at the integer's top instead of
// wrapping to a negative count, and the count never goes below 0.
int64_t GemsAfter(int64_t gems, int64_t amount, bool spend)
{
    int64_t result = 0;
    const bool over = spend ? __builtin_sub_overflow(gems, amount, &result)
                            : __builtin_add_overflow(gems, amount, &result);
    // The sign of the amount tells which end was passed. Earning 10 at five below the top
    // overflows upwards and gives the top; a negative gain that overflows can only have gone below
    // the bottom and gives 0.
    if (over)
        result = (spend ? amount < 0 : amount > 0) ? std::numeric_limits<int64_t>::max() : 0;
    // Catches sums that fit the integer but fall below zero: 3 gems less 5 is -2 and becomes 0.
    return std::max<int64_t>(result, 0);
}

}  // namespace

void GameManager::Awake()
{
    Time::SetTargetFrameRate(kFrameRate);
    currentGameState = GameState::NotPlaying;
    moneyRate = 1;
}

void GameManager::Start()
{
    // The time away: from the last departure to this start, never negative.
    const auto& access = DataManager::GetSaveData().userSaveData.accessData;
    const auto away = SUtil::GetTimeInterval(access.EnterTime, access.QuitTime);
    // A missing interval counts as no time away, and so does a clock that was set back: -120 s
    // becomes 0.
    passedTime = away ? std::max(0.0, std::chrono::duration<double>(*away).count()) : 0.0;
}

void GameManager::Init()
{
    if (initStarted)
        return;  // the title is shown once a scene; a second show must not start the game twice
    initStarted = true;
    MGSound::instance().PlayBgm("VeskAlps");
    AdManager::Instance().Init();
    // The gems are ready from here on, while the coins follow only in LoadMoney, after the data
    // has loaded.
    gem = DataManager::GetSaveData().userSaveData.Gem;
    StartRoutine(GameInitCo());
}

Routine GameManager::WaitForService(std::function<bool()> ready, double seconds, const char* name)
{
    // Unscaled time keeps the limit in real seconds even when game time is slowed or stopped.
    const double until = Time::unscaledTime() + seconds;
    // Readiness is tested before the deadline, so a service that is already up costs no frame, and
    // one that becomes ready on the last poll is not reported as late.
    while (!ready()) {
        if (Time::unscaledTime() >= until) {
            Log::Warning("{} did not report ready within {} s; start-up goes on without it", name, seconds);
            co_return;
        }
        co_await NextFrame{};
    }
}

void GameManager::LoadMoney()
{
    GameSaveData& game = DataManager::GetSaveData().gameSaveData;
    const std::optional<BigInt> saved = ParseBigInt(game.myMoney);
    // Text that does not parse is treated like the stored -1: both begin with the start coins. A
    // saved 0 is a real balance and is kept.
    if (!saved || *saved == -1) {
        money = Global::GetDefineIntValue("START_COIN");
        // Written back at once, so the record and the figure in memory agree before the first
        // payment.
        game.myMoney = ToDecimalText(money);
    } else {
        money = *saved;
    }
}

Routine GameManager::GameInitCo()
{
    co_await NextFrame{};
    const auto online = [] { return SUtil::IsNetworkConnected(); };
    // The connection is asked again on every poll, so an offline start passes straight through and
    // a connection lost during a wait ends that wait on the next poll.
    const auto offlineOr = [online](std::function<bool()> ready) {
        return [online, ready] { return !online() || ready(); };
    };
    // The three waits run one after another, each with its own 10 s; if all of them time out,
    // start-up has spent about 30 s here.
    co_await WaitForService(offlineOr([] { return SFirebaseSystem::IsFetchCompleted(); }), kServiceSeconds,
                            "the remote configuration");
    co_await WaitForService(offlineOr([] { return AdManager::Instance().Initialize(); }), kServiceSeconds,
                            "the ad layer");
    co_await WaitForService(
        offlineOr([] { return AdManager::Instance().MyApp() && AppsFlyerLogger::IsInit(); }), kServiceSeconds,
        "the attribution service");
    ShowTitleProgress(kProgressServices);
    // This wait has no time limit, unlike those above: the stage data and the start coins below
    // are read only once the data has loaded.
    co_await Until([] { return DataManager::Instance().loadedJson(); });

    co_await StageManager::Instance().StageDataInit();
    ShowTitleProgress(kProgressStages);
    LoadMoney();
    // Step 0 is logged only for a save with no funnel step yet, so a returning player does not
    // enter the funnel again.
    if (DataManager::GetSaveData().tutorialSaveData.loggedFunnelList.empty())
        FunnelLogger::LogPlayerFunnel(0);
    co_await TutorialManager::Instance().Init();
    co_await StageManager::Instance().LevelSetting();
    ShowTitleProgress(kProgressStageBuilt);
    co_await TutorialManager::Instance().Load();

    // Play counts as begun before the title has closed: a caller of GetGameState sees Playing
    // while the title's last second still runs.
    currentGameState = GameState::Playing;
    DataManager::GetSaveData().userSaveData.Connect += 1;
    UIUpdate();
    if (auto* title = UIHandler::GetPanel<TitlePanel>()) {
        title->SetProgress(1);
        // Raised only around LoadingCo, so that IsStartUpStepping answers false there and the
        // title's closing keeps the display's pace.
        titleSecond = true;
        co_await title->LoadingCo();
        titleSecond = false;
    }
    UIHandler::ShowPanel<InGamePanel>();
    if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
        panel->UpdateCollectionUI();
    if (auto* promotion = UIHandler::GetPopup<CrossPromotionPopup>())
        promotion->CrossPromotionPopup_Set();
    if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>(); panel && panel->promotionIconUI)
        panel->promotionIconUI->CrossPromotionIcon_Setting();
    co_await NextFrame{};

    const StageManager& stages = StageManager::Instance();
    const std::vector<std::string> playerInfo{
        "Default_StageNumber", std::to_string(stages.currentAreaCount),
        "Defalut_Level",       std::to_string(stages.currentStageCount),
        "Default_Gem",         std::to_string(DataManager::GetSaveData().userSaveData.Gem),
        "Default_Coin",        ToDecimalText(money),
        "Default_StaffNumber", std::to_string(DataManager::GetSaveData().catSaveData.staffList.size()),
    };
    SFirebaseSystem::EventLog("PlayerInfo", playerInfo);
    TDLogger::LogTDEvent("PlayerInfo", playerInfo);
    CostumeManager::Instance().CostumeEventLog();

    BMManager& shop = BMManager::Instance();
    const bool bought = shop.GetShopBuyCount() > 0;
    // The offers are tried in order and the first call that reports true skips the rest. The
    // outcome also goes to the challenge event's start check, which therefore has to come after
    // all three.
    bool offerShowing = shop.CheckPackage_AutoShow("starter_package", true, 1);
    if (!offerShowing)
        offerShowing = shop.CheckPackage_First("x2_all_revenue", bought);
    if (!offerShowing)
        offerShowing = shop.CheckPackage_AutoShow("x2_all_revenue", bought, 1);
    if (EventManager::challengeEvent)
        EventManager::challengeEvent->InitStartCheck(offerShowing);
    TutorialManager::Instance().AfterStageLoad();
    if (auto* notice = UIHandler::GetPopup<UpdateNoticePopup>())
        notice->ReserveShow();
    // Set after the last step that can queue a screen, since IsStartUpFinished tells other code
    // that the main screen is open.
    startUpFinished = true;
    // The pages that building the world looked up but the main screen does not show go.
    Resources::DropReadAhead();
    Log::Info("start-up has finished: the main screen is up");
}

void GameManager::GameEnd(bool force)
{
    GameManager& self = Instance();
    // One stage change at a time, for a stage being played, and only for a cleared one: a second
    // press of the clear button while the change runs does nothing.
    if (self.stageEnding || self.currentGameState != GameState::Playing)
        return;
    // Force skips this test alone; a running change or a stage that is not being played still
    // stops the call.
    if (!force && !CookingTableManager::Instance().IsStageComplete())
        return;
    // Raised before the reward is paid, so a call that comes back here during the payout is turned
    // away as well. GameEndCo lowers it at its end, many frames later.
    self.stageEnding = true;
    StageManager& stages = StageManager::Instance();
    stages.GetStageReward();
    if (stages.CheckLastStage()) {
        self.stageEnding = false;  // the last stage stays, played on
        return;
    }
    self.StartRoutine(self.GameEndCo());
}

Routine GameManager::GameEndCo()
{
    StageManager& stages = StageManager::Instance();
    // Leaves play before the first wait, so other systems see NotPlaying while the old stage is
    // torn down and the new one built.
    currentGameState = GameState::NotPlaying;
    co_await stages.LevelOver();
    co_await stages.NextLevel();
    // The next stage starts from the start coins, also when a payment came in while the last one
    // was torn down (a tip picked up then wrote its stage's coins back into the save).
    money = Global::GetDefineIntValue("START_COIN");
    DataManager::GetSaveData().gameSaveData.myMoney = ToDecimalText(money);
    // Saved after the move to the next level and the coin reset, so the stored record pairs the
    // new stage with its start coins.
    DataManager::Instance().SaveNow();
    if (auto* next = UIHandler::GetPanel<NextStagePanel>())
        co_await next->Next();
    co_await stages.LevelSetting();
    if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
        panel->NewStage();
    // Set only after LevelSetting has finished, so nothing sees Playing with a half-built stage.
    currentGameState = GameState::Playing;
    UIUpdate();
    TutorialManager::Instance().AfterStageLoad();
    co_await NextFrame{};
    Resources::DropReadAhead();
    // Cleared last: until here GameEnd refuses calls even though the state is already Playing
    // again.
    stageEnding = false;
    if (stages.CheckMoreStage(1, 5))
        AdManager::Instance().ShowInterstitial("NextLevel");
}

BigInt GameManager::GetMoney(const BigInt& _amount, bool rate)
{
    GameManager& self = Instance();
    // With a rate of 2, an amount of 50 adds 100; with rate false it adds exactly 50.
    const BigInt added = rate ? SUtil::Multiply(_amount, self.moneyRate) : _amount;
    self.money += added;
    DataManager::GetSaveData().gameSaveData.myMoney = ToDecimalText(self.money);
    // Only the coin figures change: every guest's payment passes here, and the gem screens'
    // rows would be written again for nothing.
    self.MoneyUIUpdate();
    // The amount after the rate, so the caller can show what was really added and not what it
    // passed in.
    return added;
}

bool GameManager::UseMoney(const BigInt& _amount)
{
    GameManager& self = Instance();
    // Nothing is changed when the coins fall short; a price equal to the balance is allowed and
    // leaves 0.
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
    // Reports the amount asked for, which differs from the real change when GemsAfter stops at a
    // limit.
    GemEvent(kGemEarned, _amount, _type);
    self.gem = GemsAfter(self.gem, _amount, false);
    DataManager::GetSaveData().userSaveData.Gem = self.gem;
    self.UIUpdate();
}

bool GameManager::UseGem(int64_t _amount, std::string_view _type)
{
    GameManager& self = Instance();
    // A refused purchase opens the popup and sends no event, so analytics counts completed
    // spending only.
    if (self.gem < _amount) {
        UIHandler::ShowPopup("GemLackPopup");
        return false;
    }
    GemEvent(kGemConsumed, _amount, _type);
    self.gem = GemsAfter(self.gem, _amount, true);
    DataManager::GetSaveData().userSaveData.Gem = self.gem;
    self.UIUpdate();
    return true;
}

bool GameManager::CheckGem(int64_t _amount) { return Instance().gem >= _amount; }

int64_t GameManager::GetGemAmount() { return Instance().gem; }

void GameManager::SetMoneyRate(double rate)
{
    GameManager& self = Instance();
    // Starts over from the given factor on each call, so repeated calls do not pile up. A factor
    // of 2 with the double-coin reward and a boost total of 1.5 gives 2 x 2 x 1.5 = 6.
    self.moneyRate = rate;
    if (DataManager::GetSaveData().bmSaveData.shop.doubleCoinUser)
        self.moneyRate *= 2;
    self.moneyRate *= EfficientSystem::Instance().GetTotalBoosterRate();
    // The rate already holds by now; only its display is skipped when there is no UI.
    if (!UIHandler::HasInstance())
        return;
    if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
        panel->MoneyRateUIUpdate(self.moneyRate);
    if (UpgradePopup* upgrades = UIHandler::GetPopup<UpgradePopup>())
        upgrades->MoneyRateUIUpdate(self.moneyRate);
}

GameState GameManager::GetGameState() { return Instance().currentGameState; }

bool GameManager::IsStartUpFinished() { return Instance().startUpFinished; }

bool GameManager::IsStartUpStepping()
{
    // Can be asked before the manager exists, so presence is tested before Instance() is used.
    if (!HasInstance())
        return false;
    const GameManager& self = Instance();
    return self.initStarted && !self.startUpFinished && !self.titleSecond;
}

// Changes the field and nothing else: no routine starts or stops, but GameEnd refuses to act while
// the state is NotPlaying.
void GameManager::SetGameState(GameState _state) { Instance().currentGameState = _state; }

void GameManager::UIUpdate()
{
    GemUIUpdate();
    MoneyUIUpdate();
}

// The screens are reached whether they show or not, so that each opens on the current figures.
void GameManager::GemUIUpdate()
{
    if (!UIHandler::HasInstance())
        return;
    if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
        panel->GemUIUpdate(gem);
    if (auto* shop = UIHandler::GetPanel<ShopPanel>())
        shop->GemUIUpdate(gem);
    if (CollectionPopup* collection = UIHandler::GetPopup<CollectionPopup>())
        collection->UpdateCollectionUI();
    if (VisitCatPopup* seller = UIHandler::GetPopup<VisitCatPopup>())
        seller->UpdateGemUI(gem);
    if (auto* invite = UIHandler::GetPanel<InviteFriendPanel>())
        invite->UpdateGemUI(gem);
    if (auto* challenge = UIHandler::GetPanel<ChallengePanel>())
        challenge->GemUIUpdate(gem);
}

void GameManager::MoneyUIUpdate()
{
    // Coins can change while no UI exists; the figure and the record are then already updated, and
    // only the drawing is left out.
    if (!UIHandler::HasInstance())
        return;
    if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
        panel->MoneyUIUpdate(money);
    if (UpgradePopup* upgrades = UIHandler::GetPopup<UpgradePopup>())
        upgrades->MoneyUpdate(money);
    // Upgrades and cooking tables are refreshed too, not just the coin labels, so this runs
    // through them on every payment.
    if (UpgradeManager::HasInstance())
        UpgradeManager::Instance().UpgradeUIUpdate();
    if (CookingTableManager::HasInstance())
        CookingTableManager::Instance().UpdateCookingUI();
}


void GameManager::Update()
{
    // A press that begins over the UI belongs to the UI, release and all.
    if (!isTouching && Input::pointerPressedThisFrame() && !EventSystem::IsPointerOverUI()) {
        isTouching = true;
        touchStartTime = float(Time::time());
        PressCheck(Input::pointerPosition());
    }
    // Not an else branch: a press and its release within one frame both count, giving a hold of 0
    // s and so a tap.
    if (isTouching && Input::pointerReleasedThisFrame()) {
        isTouching = false;
        const float held = float(Time::time()) - touchStartTime;
        // The object is looked up again at the release point, so a finger that slid acts on what
        // lies under it at the end. A hold of 0.2 s taps, one of 0.5 s is only logged.
        if (held < touchInterval)
            TapCheck(Input::pointerPosition());
        else
            Log::Debug("터치 시간 초과 - 현재 : {0}/ 기준 : {1}", held, touchInterval);
    }
}

void GameManager::PressCheck(glm::vec2 canvasPoint)
{
    bool hit = false;
    // A press only plays the object's touch response; Interact waits for TapCheck, because a long
    // hold must not trigger it.
    if (IInteract* i = InteractAt(canvasPoint, lasPos, hit))
        i->TouchTween();
}

void GameManager::TapCheck(glm::vec2 canvasPoint)
{
    bool hit = false;
    if (IInteract* i = InteractAt(canvasPoint, lasPos, hit))
        i->Interact();
    else if (!hit && CookingTableManager::HasInstance())
        // A tap on empty ground closes the open cooking-table panel.
        if (CookingTable* open = CookingTableManager::Instance().GetCurrentCookingTable())
            open->Interact();
}

namespace {

/// The language's tag, which tells the labels which font to take and where lines may break.
std::string TagOf(SystemLanguage language)
{
    // The switch has no default, so a compiler with switch warnings on can point out a language
    // added to the enum without a tag.
    switch (language) {
    case SystemLanguage::English: return "en";
    case SystemLanguage::Thai: return "th";
    case SystemLanguage::Korean: return "ko";
    case SystemLanguage::Japanese: return "ja";
    case SystemLanguage::ChineseTraditional: return "zh-TW";
    case SystemLanguage::German: return "de";
    case SystemLanguage::Indonesian: return "id";
    case SystemLanguage::Portuguese: return "pt";
    case SystemLanguage::Spanish: return "es";
    case SystemLanguage::French: return "fr";
    case SystemLanguage::ChineseSimplified: return "zh-CN";
    case SystemLanguage::Unknown: break;
    }
    return "";
}

}  // namespace

void GameManager::UpdateCountryCode(SystemLanguage language)
{
    systemLanguage = language;
    // Set before the Localize calls below, so that texts rewritten there already find the new
    // language.
    Text::SetDefaultLanguage(TagOf(language));
    const auto found = std::ranges::find(supportedSystemLanguage, language);
    // The save holds a position in the offered list, not the enum's value. A language that is not
    // offered leaves the saved choice unchanged.
    if (found != supportedSystemLanguage.end())
        DataManager::GetSaveData().userSaveData.Language = int(found - supportedSystemLanguage.begin());
    if (UIHandler::HasInstance())
        UIHandler::Instance().Localize();
    if (CookingTableManager::HasInstance())
        CookingTableManager::Instance().Localize();
}

bool GameManager::CheckCountry(const std::vector<SystemLanguage>& languages) const
{
    return std::ranges::find(languages, systemLanguage) != languages.end();
}

SystemLanguage GameManager::LanguageOfTag(std::string_view tag)
{
    std::string t(tag);
    // The unsigned char matters: tolower is undefined for negative values, which a plain char can
    // hold.
    std::ranges::transform(t, t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Devices write both zh_TW and zh-TW; after these two steps both read zh-tw and one set of
    // comparisons is enough.
    std::ranges::replace(t, '_', '-');
    // Without a hyphen, find gives npos and the whole tag is the base; pt-br gives pt.
    const std::string base = t.substr(0, t.find('-'));
    if (base == "zh") {
        // Traditional characters: Taiwan, Hong Kong, Macau, or the script named outright.
        const bool traditional = t.find("hant") != std::string::npos || t.find("-tw") != std::string::npos ||
                                 t.find("-hk") != std::string::npos || t.find("-mo") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // Bases are compared whole, so a longer code that merely begins with the same letters does not
    // match. Both id and in, the older code, mean Indonesian.
    static constexpr std::pair<std::string_view, SystemLanguage> kBases[] = {
        { "en", SystemLanguage::English },
        { "th", SystemLanguage::Thai },
        { "ko", SystemLanguage::Korean },
        { "ja", SystemLanguage::Japanese },
        { "de", SystemLanguage::German },
        { "id", SystemLanguage::Indonesian },
        { "in", SystemLanguage::Indonesian },
        { "pt", SystemLanguage::Portuguese },
        { "es", SystemLanguage::Spanish },
        { "fr", SystemLanguage::French },
    };
    for (const auto& [code, language] : kBases)
        if (base == code)
            return language;
    return SystemLanguage::Unknown;
}

void GameManager::GetCountryCode()
{
    auto& user = DataManager::GetSaveData().userSaveData;
    // With the eight languages offered, 0 to 7 are kept; -1 or 8 leads to a fresh choice. Because
    // saves store the index, new languages belong at the end of the list: an insertion would
    // change what older saves mean.
    if (user.Language < 0 || user.Language >= int(supportedSystemLanguage.size())) {
        // On the desktop the device language is the desktop's own (or the driver's --locale).
        const IDevice* device = Platform::Get().device;
        const SystemLanguage wanted = LanguageOfTag(device ? device->LanguageTag() : "");
        const auto found = std::ranges::find(supportedSystemLanguage, wanted);
        // The tag de-DE gives German, index 5. French is recognised but not in the default list,
        // so it falls back to index 0, English, just as an unknown tag does.
        user.Language
            = found == supportedSystemLanguage.end() ? 0 : int(found - supportedSystemLanguage.begin());
    }
    // The index is within the list here, since the block above has replaced one that was not.
    systemLanguage = supportedSystemLanguage[size_t(user.Language)];
    Text::SetDefaultLanguage(TagOf(systemLanguage));
}

}  // namespace tov
