/*
 * Drives the main game screen: money and gem counters, stage gauge, upgrade bar, lobby ad offer,
 * booster area and the buttons that open other screens. Bind finds the parts in the template, and
 * Init then records rest positions, hooks and listeners, so it needs the bound pointers. After
 * that the panel is told of changes from outside through its update methods, which write straight
 * into the labels and images. The save data is the shared state behind most decisions, read afresh
 * at the moment of use. Parts missing from the template stay null, and the methods skip them.
 * Lobby offers keep their grant as a callback until PayLobbyOffer takes it.
 */
#include "foundation/main/InGamePanel.h"
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include "commerce/ads/AdManager.h"
#include "commerce/advertising/AdvertisingSystem.h"
#include "commerce/attendance/AttendanceSaveData.h"
#include "commerce/challenge/ChallengeInGameButton.h"
#include "commerce/relay/RelayRewardInGameUI.h"
#include "commerce/shop/BMManager.h"
#include "commerce/shop/InGameGachaUI.h"
#include "commerce/shop/PackagePanel.h"
#include "commerce/shop/ShopPanel.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/data/LocalFormat.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/effects/IconMoveEffect.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "foundation/sound/MGSound.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/ui/widgets/BezierMove.h"
#include "foundation/util/SUtil.h"
#include "world/stage/StageManager.h"
#include "progression/boost/BuffTimerUI.h"
#include "progression/boost/EfficientPopup.h"
#include "progression/boost/EfficientSystem.h"
#include "progression/collection/CollectionPopup.h"
#include "progression/costume/CostumePanel.h"
#include "progression/hire/HirePopup.h"
#include "progression/tutorial/ContentsIDGroup.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/analytics/FunnelLogger.h"
#include "services/analytics/SFirebaseSystem.h"
#include "services/analytics/TDLogger.h"
#include "services/device/ShareSystem.h"
#include "services/promotion/CrossPromotionIcon.h"
#include "world/box/BoxArrow.h"
#include "world/stage/Stage.h"
#include "world/stage/StageManager.h"
#include "world/upgrade/UpgradeManager.h"
#include "world/upgrade/UpgradePopup.h"
#include "world/upgrade/UpgradeUI.h"
#include "world/worldmap/StageClearUI.h"
#include "world/worldmap/StageStartUI.h"

namespace tov {
namespace {
constexpr glm::vec3 kPunch{0.5f, 0.5f, 0.5f};
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;
constexpr float kExpandHintFill = 0.5f;
// A gauge between 0.9999 and 1.0001 counts as full for the funnel step in ClickExpandUI, since a
// float built up in steps may not land exactly on 1.
constexpr float kFullGaugeTolerance = 0.0001f;
// On area 1 stage 1 the first table's level decides when the expand hint appears, in place of the
// gauge's half fill used on other stages.
constexpr int kFirstStageHintLevel = 15;
// Together with the hint level this bounds the logged range: a first press at first table levels
// 15 to 24 sends the event, one at 25 does not.
constexpr int kFirstStageLoggedLevel = 24;
constexpr float kCanHireBelow = 0.02f;
constexpr int kAttendanceTutorial = 46;
// The bottom upgrade bar shows on area 1 stages 1 and 2; the first upgrade row is the tutorial's.
constexpr int kBarArea = 1, kBarLastStage = 2;
constexpr int kTutorialRow = 1;
// Compared with a strict greater-than, so two watched ads are not enough and the third turns the
// flag on.
constexpr int kRemoveAdsAfterAds = 2;
constexpr float kLobbySlideIn = 0.35f;
constexpr float kLobbySlideOut = 0.25f;
constexpr double kPiggySeconds = 1;
constexpr int kLobbyRewardIcons = 7;
// A lobby offer paid on area 1 stage 3 once the third cooking table is past level 9 is a funnel step.
constexpr int kFunnelStage = 3;
// Counts from zero: index 2 is the third entry of the level list, so the list needs at least three
// entries before it is read.
constexpr size_t kFunnelTable = 2;
constexpr int kFunnelLevel = 9;
constexpr glm::vec2 kLobbyIconOffset{-100, 20};
// A factor on the scale the picture already has, not an absolute scale: a picture at 1 starts at
// 0.5.
constexpr float kInviteStartScale = 0.5f;
constexpr double kInviteGrowDelay = 0.1;
constexpr float kInviteGrowSeconds = 0.25f;
constexpr double kInviteFlyDelay = 0.05;
constexpr float kInviteFlySeconds = 0.9f;
// The flight starts slowly and speeds up: the square of the progress stretched by the root of two.
constexpr float kInviteCurve = 1.414f;
constexpr const char* kPromotionIcon = "ItemIconFolder/icon_hot";
// Joined in front of the icon names that come from the boosts' data. It is a std::string so that
// the plus sign can join it to them.
const std::string kItemIconFolder = "ItemIconFolder/";
constexpr const char* kStarterPackage = "starter_package";
constexpr const char* kDoubleCoinPackage = "x2_all_revenue";
constexpr const char* kRemoveAdsPackage = "remove_ads";

// Hands out a reference, so a write through it changes the save itself, as the viewLobbyAdReward
// flag does. Callers ask again each time instead of keeping a copy.
SaveData& Save() { return DataManager::GetSaveData(); }

// The first cooking table's level, as the stage keeps it.
int FirstTableLevel()
{
    // A save without any table yet gives 0, which lies below the hint level, so no hint and no log
    // event come from it.
    const auto& levels = Save().gameSaveData.myCraftingLevelList;
    return levels.empty() ? 0 : levels.front();
}

// Captions of the buttons that say what they open, by the label's path in the screen's file.
constexpr std::pair<const char*, const char*> kCaptions[] = {
    {"upgradeButton/label", "main_upgrade"},       {"staffButton/label", "main_staff"},
    {"costumeButton/label", "main_costume"},       {"shopButton/label", "main_shop"},
    {"collectionBtn/label", "main_collection"},    {"efficientButton/label", "main_boost"},
    {"attendanceButton/label", "main_attendance"}, {"friendInviteButton/label", "main_share"},
    {"starterPackButton/label", "main_starter"},   {"doubleCoinButton/label", "main_double_coin"},
    {"expandButton/label", "main_next_stage"},     {"promotionIconUI/label", "main_promotion"},
};
}  // namespace

// The template keeps spare sprites on Image parts that serve as holders. The sprite is taken off
// the holder here, and a missing holder gives null instead of failing.
const Sprite* InGamePanel::SpriteOf(const Layout& layout, std::string_view name)
{
    const Image* holder = layout.Get<Image>(name);
    return holder ? holder->sprite() : nullptr;
}

// Must run before Init, which reads these pointers. A name that the template lacks leaves its
// pointer null, which is why the later methods test each part before using it; keep that test when
// adding a part.
void InGamePanel::Bind(const Layout& layout)
{
    // Gives null both when the name is missing and when the object's transform is not a
    // RectTransform, so the callers have one case to check.
    auto rect = [&](std::string_view name) -> RectTransform* {
        GameObject* o = layout.Object(name);
        return o ? dynamic_cast<RectTransform*>(&o->transform()) : nullptr;
    };
    moneyUI = rect("moneyUI");
    boosterEffect = layout.Object("boosterEffect");
    moneyRect = rect("moneyRect");
    moneyText = layout.Get<Text>("moneyUI/label");
    moneyRateText = layout.Get<Text>("moneyRateText");
    costumeRect = rect("costumeRect");
    gemUI = rect("gemUI");
    gemRect = rect("gemRect");
    coinRect = rect("coinRect");
    gemText = layout.Get<Text>("gemUI/label");
    piggyAmountText = layout.Get<Text>("piggyBankButton/label");
    removeAdText = layout.Get<Text>("removeAdButton/label");
    staffHireTimeText = layout.Get<Text>("staffHireTimeText");
    staffTimer = layout.Object("staffTimer");
    staffCanHireIcon = layout.Object("staffCanHireIcon");
    attendanceDot = layout.Object("attendanceDot");
    canUpgradeIcon = layout.Object("canUpgradeIcon");
    canCollect = layout.Object("canCollect");
    gameGaugeImage = layout.Get<Image>("stageGauge/area/fill");
    stageCaption = layout.Get<Text>("stageCard/caption");
    gameGaugeSprite_Basic = SpriteOf(layout, "gameGaugeSprite_Basic");
    gameGaugeSprite_Full = SpriteOf(layout, "gameGaugeSprite_Full");
    expandButtonImage = layout.Get<Image>("expandButton/icon");
    expandButtonSprite_Truck = SpriteOf(layout, "expandButtonSprite_Truck");
    expandButtonSprite_Airplane = SpriteOf(layout, "expandButtonSprite_Airplane");
    canExpandImg = layout.Get<Image>("canExpandImg");
    canExpandArrow = layout.Get<BoxArrow>("canExpandArrow");
    purposeUIObject = layout.Object("purposeUIObject");
    purposeText = layout.Get<Text>("purposeText");
    upgradeBoxRt = rect("upgradeBoxRt");
    // The bar is a view of its own: it is bound with a Layout made from the bar object and the
    // same template file, not with the screen's layout.
    if (GameObject* bar = layout.Object("bottomUpgradeUI"))
        if ((bottomUpgradeUI = bar->GetComponent<UpgradeUI>()))
            bottomUpgradeUI->Bind(Layout(*bar, layout.file()));
    inviteEfImg = layout.Get<Image>("inviteEfImg");
    BindButtons(layout);
    BindLobbyOffer(layout);
    BindBooster(layout);
    BindChips(layout);
    // Cleared first so that a second Bind neither doubles the entries nor keeps labels of an
    // earlier layout. Localize walks this list to write the texts.
    captions.clear();
    for (const auto& [path, key] : kCaptions)
        if (Text* t = layout.Get<Text>(path))
            captions.emplace_back(t, key);
    startUI = layout.Get<StageStartUI>("startUI");
    clearUI = layout.Get<StageClearUI>("clearUI");
    if (startUI)
        startUI->Bind(layout);
    if (clearUI)
        clearUI->Bind(layout);
}

void InGamePanel::BindButtons(const Layout& layout)
{
    gemAddButton = layout.Get<Button>("gemAddButton");
    settingButton = layout.Get<Button>("settingButton");
    friendInviteButton = layout.Get<Button>("friendInviteButton");
    shopButton = layout.Get<Button>("shopButton");
    piggyBankButton = layout.Get<Button>("piggyBankButton");
    starterPackButton = layout.Get<Button>("starterPackButton");
    doubleCoinButton = layout.Get<Button>("doubleCoinButton");
    removeAdButton = layout.Get<Button>("removeAdButton");
    staffButton = layout.Get<Button>("staffButton");
    attendanceButton = layout.Get<Button>("attendanceButton");
    upgradeButton = layout.Get<Button>("upgradeButton");
    costumeButton = layout.Get<Button>("costumeButton");
    collectionBtn = layout.Get<Button>("collectionBtn");
    expandButton = layout.Get<Button>("expandButton");
    efficientButton = layout.Get<Button>("efficientButton");
    promotionIconUI = layout.Get<CrossPromotionIcon>("promotionIconUI");
}

void InGamePanel::BindLobbyOffer(const Layout& layout)
{
    lobbyAdRewardUIObject = layout.Object("lobbyAdRewardUIObject");
    lobbyAdRewardWatchText = layout.Get<Text>("lobbyAdRewardWatchText");
    lobbyAdRewardButton = layout.Get<Button>("lobbyAdRewardButton");
    lobbyAdRewardArea_Gem = layout.Object("lobbyAdRewardArea_Gem");
    lobbyAdRewardArea_Coin = layout.Object("lobbyAdRewardArea_Coin");
    lobbyAdRewardAmountText_Gem = layout.Get<Text>("lobbyAdRewardAmountText_Gem");
    lobbyAdRewardAmountText_Coin = layout.Get<Text>("lobbyAdRewardAmountText_Coin");
    lobbyAdRewardRemainTimeFill = layout.Get<Image>("lobbyAdRewardRemainTimeFill");
    lobbyAdRewardFillSpriteGreen = SpriteOf(layout, "lobbyAdRewardFillSpriteGreen");
    lobbyAdRewardFillSpriteRed = SpriteOf(layout, "lobbyAdRewardFillSpriteRed");
    lobbyAdRewardArrow = layout.Get<BoxArrow>("lobbyAdRewardArrow");
}

void InGamePanel::BindBooster(const Layout& layout)
{
    boosterButton = layout.Get<Button>("boosterButton");
    boosterButtonObject = layout.Object("boosterButtonObject");
    boosterUnderObject = layout.Object("boosterUnderObject");
    boosterRemainTimeObject = layout.Object("boosterRemainTimeObject");
    boosterInfinityObject = layout.Object("boosterInfinityObject");
    boosterRemainTimeTxt = layout.Get<Text>("boosterRemainTimeTxt");
    boosterEnableIcon = layout.Object("boosterEnableIcon");
    boosterTimeTxt = layout.Get<Text>("boosterTimeTxt");
    boosterRateTxt = layout.Get<Text>("boosterRateTxt");
    boosterInfinityRateText = layout.Get<Text>("boosterInfinityRateText");
    x2Timer = layout.Get<BuffTimerUI>("x2Timer");
    x5Timer = layout.Get<BuffTimerUI>("x5Timer");
    wingShoeTimer = layout.Get<BuffTimerUI>("wingShoeTimer");
    promTimer = layout.Get<BuffTimerUI>("promTimer");
    // Each chip gets its own path prefix, ending in the slash that separates the parts of a path,
    // so the four chips can share one class and still find different labels.
    for (auto [chip, name] : {std::pair{x2Timer, "x2Timer/"}, std::pair{x5Timer, "x5Timer/"},
                              std::pair{wingShoeTimer, "wingShoeTimer/"}, std::pair{promTimer, "promTimer/"}})
        if (chip)
            chip->Bind(layout, name);
}

void InGamePanel::BindChips(const Layout& layout)
{
    gachaUI = layout.Get<InGameGachaUI>("gachaUI");
    relayRewardUI = layout.Get<RelayRewardInGameUI>("relayRewardUI");
    challengeUI = layout.Get<ChallengeInGameButton>("challengeUI");
    if (gachaUI)
        gachaUI->Bind(layout, "gachaUI/");
    if (relayRewardUI)
        relayRewardUI->Bind(layout, "relayRewardUI/");
    if (challengeUI)
        challengeUI->Bind(layout, "challengeUI/");
}

// Order matters here. The counters' parents are recorded before the hooks that move the counters
// are handed out, and the offer's rest position is read before any slide changes it.
void InGamePanel::Init()
{
    gemUIParent = gemUI ? gemUI->parent() : nullptr;
    moneyUIParent = moneyUI ? moneyUI->parent() : nullptr;
    SetHooks();
    AddListeners();
    SetAttendance();
    if (lobbyAdRewardUIObject) {
        // This is the place every slide of the offer is measured from. Reading it later, in the
        // middle of a slide, would make the chip settle in the wrong spot.
        if (auto* rt = dynamic_cast<RectTransform*>(&lobbyAdRewardUIObject->transform()))
            lobbyAdRewardUIPos = rt->anchoredPosition;
        lobbyAdRewardUIObject->SetActive(false);
    }
    // Lets the first press of the collection button clear its mark again, see CollectionPress.
    collectionCheck = false;
    Show(canUpgradeIcon, false);
    SetBoostChecks();
    // Sets just the bar, not the expand hint: GameGaugeUIUpdate would also ask StageManager for
    // the current stage, which is built after the screens are set up.
    SetGaugeBar(0);
    if (startUI)
        startUI->Init();
    if (clearUI)
        clearUI->Init();
    if (inviteEfImg)
        inviteEfImg->gameObject().SetActive(false);
    if (canExpandArrow)
        canExpandArrow->gameObject().SetActive(false);
    UIPanel::Init();
}

// The highlight lifts a counter to the end of the panel's own children, drawn over everything on it.
void InGamePanel::SetHooks()
{
    // The game manager may outlive the panel when the scene is taken down, so the hooks check it first.
    GameManager& game = GameManager::Instance();
    const Ref<InGamePanel> self(this);
    // Takes a pointer to member instead of the counter itself, so one lambda serves gems and money
    // and reads the field when the hook runs. A panel that is gone or a counter that was not bound
    // makes the call do nothing.
    auto lift = [self](Transform* InGamePanel::*ui) {
        if (InGamePanel* panel = self.get(); panel && panel->*ui) {
            (panel->*ui)->gameObject().SetParent(&panel->gameObject(), true);
            (panel->*ui)->gameObject().SetAsLastSibling();
        }
    };
    // Undoes lift by giving the counter back to the parent recorded in Init. Without a recorded
    // parent the counter stays where it is.
    auto back = [self](Transform* InGamePanel::*ui, Transform* InGamePanel::*parent) {
        if (InGamePanel* panel = self.get(); panel && panel->*ui && panel->*parent)
            (panel->*ui)->gameObject().SetParent(&(panel->*parent)->gameObject(), true);
    };
    game.HighlightGemUI = [lift] { lift(&InGamePanel::gemUI); };
    game.HighlightMoneyUI = [lift] { lift(&InGamePanel::moneyUI); };
    game.HideGemUI = [back] { back(&InGamePanel::gemUI, &InGamePanel::gemUIParent); };
    game.HideMoneyUI = [back] { back(&InGamePanel::moneyUI, &InGamePanel::moneyUIParent); };
}

void InGamePanel::AddListeners()
{
    // Old listeners are dropped before the new one is added, so running this twice does not make
    // one press open a screen twice. A button missing from the template is skipped.
    auto on = [](Button* button, std::function<void()> action) {
        if (button) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(std::move(action));
        }
    };
    on(gemAddButton, [] {
        UIHandler::ShowPanel<ShopPanel>();
        if (auto* shop = UIHandler::GetPanel<ShopPanel>())
            shop->ScrollSetting();
    });
    // The offer buttons open their package's page, and return to this screen when it closes.
    for (auto [button, package] : {std::pair{starterPackButton, kStarterPackage},
                                   std::pair{doubleCoinButton, kDoubleCoinPackage},
                                   std::pair{removeAdButton, kRemoveAdsPackage}})
        on(button, [package] { OpenPackageOffer(package); });
    on(settingButton, [] { UIHandler::ShowPopup("SettingPopup"); });
    on(shopButton, [] { UIHandler::ShowPanel<ShopPanel>(); });
    on(staffButton, [] { UIHandler::ShowPopup<HirePopup>(); });
    on(piggyBankButton, [] { UIHandler::ShowPopup("PiggyBankPopup"); });
    on(attendanceButton, [] { UIHandler::ShowPanel("AttendanceCheckPanel"); });
    on(boosterButton, [this] { BoosterClaim(); });
    if (gachaUI)
        gachaUI->Init();
    if (relayRewardUI)
        relayRewardUI->Init();
    if (challengeUI)
        challengeUI->Init();
    on(upgradeButton, [] {
        // The instant slot offers the next upgrade as the coins stand now.
        if (auto* upgrades = UIHandler::GetPopup<UpgradePopup>())
            upgrades->Setting_ImmediatelyUpgrade();
        UIHandler::ShowPopup<UpgradePopup>();
    });
    on(costumeButton, [] { UIHandler::ShowPanel<CostumePanel>(); });
    on(collectionBtn, [this] { CollectionPress(); });
    on(expandButton, [this] { ClickExpandUI(); });
    on(efficientButton, [] { UIHandler::ShowPopup<EfficientPopup>(); });
    // The share button hands out the invitation link with the game's own text.
    on(friendInviteButton, [] {
        ShareSystem::EventLog("Main");
        ShareSystem::Instance().ShareURL("", "");
    });
}

// The page comes back through the reference argument, so both the result and the pointer are
// checked. If the panel or the package's page cannot be found, the press does nothing. The current
// panel is read at the time of the press, because that is the screen to return to.
void InGamePanel::OpenPackageOffer(std::string_view package)
{
    auto* panel = UIHandler::GetPanel<PackagePanel>();
    PopupPackageUI* page = nullptr;
    if (panel && panel->GetPackageUI(package, page) && page)
        panel->OpenSetting(page, UIHandler::GetCurrentPanel());
}

// Gives each chip a test of its own remaining time. The test reads the save on every call, so the
// chip follows the timer without being told of changes. The wing shoe chip gets no icon here,
// because BoosterAdRewardUIUpdate copies its picture from the boosts popup.
void InGamePanel::SetBoostChecks()
{
    // The member pointer picks which timer a chip watches. BoosterAdRewardUIUpdate pairs the same
    // chips with the same fields, and the two lists have to agree, or a chip would appear for one
    // boost and show the time of another.
    auto check = [](BuffTimerUI* chip, float EfficientSystemSaveData::*time) {
        if (chip)
            chip->ActiveCheck = [time] { return Save().efficientSystemSaveData.*time > 0; };
    };
    check(x2Timer, &EfficientSystemSaveData::boosterTime);
    check(x5Timer, &EfficientSystemSaveData::bigBoosterTime);
    check(wingShoeTimer, &EfficientSystemSaveData::speedBuffTime);
    check(promTimer, &EfficientSystemSaveData::publicityRemainTime);
    const EfficientSystem::DataGroup& boosts = EfficientSystem::Instance().dataGroup();
    if (x2Timer)
        x2Timer->SetIcon(kItemIconFolder + boosts.x2ItemData.Icon);
    if (x5Timer)
        x5Timer->SetIcon(kItemIconFolder + boosts.x5ItemData.Icon);
    if (promTimer)
        promTimer->SetIcon(kPromotionIcon);
}

// A board that is over, or whose tutorial step is still to come, keeps its button hidden.
void InGamePanel::SetAttendance()
{
    const AttendanceSaveData& board = Save().attendanceSaveData;
    const bool tutorialDone = TutorialManager::Instance().CheckSucceedTutorial(kAttendanceTutorial);
    if (board.IsContentCompleted() || !tutorialDone) {
        Log::Debug("dd");
        if (attendanceButton)
            attendanceButton->gameObject().SetActive(false);
    }
    // The dot depends on the rewards alone and is set whether or not the button was hidden above.
    Show(attendanceDot, board.CanReceiveAnyReward());
}

// The bottom upgrade bar would compete with a focus tutorial's pointer, so it shrinks away meanwhile.
void InGamePanel::OnEnable()
{
    // A listener id of 0 means not subscribed yet. The panel is enabled again each time it is
    // shown, and without this test every show would add another pair of listeners.
    if (tutoStartListener != 0)
        return;
    TutorialManager& tutorial = TutorialManager::Instance();
    tutoStartListener = tutorial.TutoStartEvent.AddListener([this] {
        if (upgradeBoxRt)
            upgradeBoxRt->SetLocalScale(0);
    });
    tutoEndListener = tutorial.TutoEndEvent.AddListener([this] {
        if (upgradeBoxRt)
            upgradeBoxRt->SetLocalScale(1);
    });
}

void InGamePanel::OnDestroy()
{
    // HasInstance is asked first so that taking the scene down does not reach for a tutorial
    // manager that is already gone. The listeners capture this panel, so they must not stay
    // registered after it is destroyed.
    if (tutoStartListener == 0 || !TutorialManager::HasInstance())
        return;
    TutorialManager::Instance().TutoStartEvent.RemoveListener(tutoStartListener);
    TutorialManager::Instance().TutoEndEvent.RemoveListener(tutoEndListener);
}

void InGamePanel::Show()
{
    gameObject().SetActive(true);
    StageCaptionUpdate();
    PackageUpdate();
    // Stops the loop of an earlier show before starting a new one; two shows without a hide
    // between them would otherwise leave two piggy loops running.
    StopAllRoutines();
    StartRoutine(PiggyCo());
    // The flight belongs to the handler, so it lands even when the panel is hidden on the way.
    // A second show while the picture is on its way leaves the one flight alone.
    if (inviteEfImg && inviteEfImg->gameObject().activeSelf() && !inviteFlying)
        UIHandler::Instance().StartRoutine(InviteImageGainCo());
}

void InGamePanel::Hide()
{
    gameObject().SetActive(false);
    StopAllRoutines();
}

// Rewrites the texts in the current language and can be called at any time after Bind. Fixed
// captions come from the key list, while the chips and overlays rewrite their own.
void InGamePanel::Localize()
{
    if (removeAdText)
        removeAdText->SetText(Global::GetLocalData("item_name_31"));
    if (gachaUI)
        gachaUI->Localize();
    if (relayRewardUI)
        relayRewardUI->Localize();
    if (challengeUI)
        challengeUI->Localize();
    if (lobbyAdRewardWatchText)
        lobbyAdRewardWatchText->SetText(Global::GetLocalData("common_4"));
    for (auto& [text, key] : captions)
        text->SetText(Global::GetLocalData(key));
    // The stage overlays name the stage, which is built only after the screens are set up.
    if (init) {
        StageCaptionUpdate();
        if (startUI)
            startUI->Localize();
        if (clearUI)
            clearUI->Localize();
    }
    // A hidden bar can be left as it is: CheckUpgradeBar treats an inactive bar as changed and
    // fills it anew before showing it.
    if (upgradeBoxRt && bottomUpgradeUI && upgradeBoxRt->gameObject().activeSelf())
        bottomUpgradeUI->Localize();
    // The tutorial's bubbles over the map speak the new language too.
    if (TutorialManager::HasInstance())
        TutorialManager::Instance().LocalizeDialog();
}

void InGamePanel::MoneyUIUpdate(const BigInt& money)
{
    if (moneyText)
        moneyText->SetText(SUtil::GetMoneyText(money));
}

// The general format drops trailing zeros and rounds to 15 significant digits, which hides binary
// noise: 2.0 reads x2, 2.5 reads x2.5, and 0.1 + 0.2 reads x0.3.
std::string InGamePanel::RateText(double rate) { return fmt::format("x{:.15g}", rate); }

// A rate of exactly 1 is the normal income, so the label and the effect go off for it and come on
// for anything above.
void InGamePanel::MoneyRateUIUpdate(double rate)
{
    const bool boosted = rate > 1;
    if (moneyRateText) {
        moneyRateText->SetText(RateText(rate));
        moneyRateText->gameObject().SetActive(boosted);
    }
    Show(boosterEffect, boosted);
}

void InGamePanel::GemUIUpdate(int64_t gem)
{
    if (gemText)
        gemText->SetText(fmt::format("{}", gem));
}

// The sequence is created with this panel as its owner and handed back to the caller. The three
// gain tweens keep it in the same field, so that field refers to the latest punch, whichever
// counter it was for.
Sequence InGamePanel::Punch(Transform& target)
{
    Sequence seq = Sequence::Create(*this);
    seq.Append(Tweens::PunchScale(target, kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity));
    return seq;
}

void InGamePanel::MoneyGainTween()
{
    if (moneyRect)
        gainSequence = Punch(*moneyRect);
}

void InGamePanel::GemGainTween()
{
    if (gemRect)
        gainSequence = Punch(*gemRect);
    // Played even when the gem counter itself is missing, since it stands outside the test.
    MGSound::instance().PlayEff("UI_Remove_Elements");
}

void InGamePanel::CostumeGainTween()
{
    if (costumeRect)
        gainSequence = Punch(*costumeRect);
}

// The entry for a new gauge value: the bar is drawn first, then the expand mark is worked out from
// the same fill.
void InGamePanel::GameGaugeUIUpdate(float fill)
{
    SetGaugeBar(fill);
    UpdateExpandUI(fill);
}

// The value is remembered even without an image, because ClickExpandUI reads it later. The bar is
// drawn by scaling the image sideways, so a fill of 0.4 gives 40 percent of its width; the fill is
// used as given, without a clamp.
void InGamePanel::SetGaugeBar(float fill)
{
    gaugeValue = fill;
    if (gameGaugeImage) {
        gameGaugeImage->transform().SetLocalScale(glm::vec3(fill, 1, 1));
        gameGaugeImage->SetSprite(fill >= 1 ? gameGaugeSprite_Full : gameGaugeSprite_Basic);
    }
}

// Two rules lead to the mark on the expand button. On area 1 stage 1 it needs the first table at
// level 15; elsewhere it needs a gauge at 0.5. Either way canExpandCheck silences the hint once
// the player has answered it. For example, on stage 1-2 a fill of 0.6 shows the mark, a press
// hides it, and it returns when the fill reaches 1.
void InGamePanel::UpdateExpandUI(float fill)
{
    bool hint = false;
    if (StageManager::Instance().CheckStage(1, 1)) {
        hint = FirstTableLevel() >= kFirstStageHintLevel && !canExpandCheck;
        if (canExpandArrow) {
            if (hint)
                canExpandArrow->Init();
            else
                canExpandArrow->gameObject().SetActive(false);
        }
    } else {
        hint = fill >= kExpandHintFill && !canExpandCheck;
    }
    // A full gauge shows the mark even after the hint was answered, because the stage can then be
    // left.
    if (canExpandImg)
        canExpandImg->gameObject().SetActive(hint || fill >= 1);
}

void InGamePanel::ClickExpandUI()
{
    const float fill = gaugeValue;
    if (!canExpandCheck) {
        if (StageManager::Instance().CheckStage(1, 1) && FirstTableLevel() >= kFirstStageHintLevel) {
            canExpandCheck = true;
            // Reached once until NewStage clears the flag, so repeated presses do not send the
            // event again. The list holds the parameter's name followed by its value.
            if (FirstTableLevel() <= kFirstStageLoggedLevel) {
                const std::vector<std::string> pair{"ExpandCookingLevel", std::to_string(FirstTableLevel())};
                Log::Debug("::::::::::::::::::::::::::::로그 테스트 입니다. :)))))");
                SFirebaseSystem::EventLog("1_1 Expand", pair);
                TDLogger::LogTDEvent("1_1 Expand", pair);
            }
        } else if (fill >= kExpandHintFill) {
            canExpandCheck = true;
        }
    }
    // Runs after the flag has been set, so the hint disappears with this very press and not at the
    // next gauge change.
    UpdateExpandUI(fill);
    UIHandler::ShowPanel("WorldPanel");
    // Opening the world map with the gauge full is a step of the tutorial's funnel.
    const Stage* stage = StageManager::Instance().currentStage.get();
    // The distance from 1 is tested on both sides: 0.99995 counts as full, 0.999 does not. Without
    // a current stage there is no funnel step to log.
    if (stage && std::abs(fill - 1.f) <= kFullGaugeTolerance)
        FunnelLogger::LogPlayerFunnel(stage->nextStageBtnFunnel);
}

void InGamePanel::CanUpgradeUIUpdate(bool can) { Show(canUpgradeIcon, can); }

void InGamePanel::ExpandButtonUIUpdate(bool lastStage)
{
    if (expandButtonImage)
        expandButtonImage->SetSprite(lastStage ? expandButtonSprite_Airplane : expandButtonSprite_Truck);
}

// A popup that cannot be found counts as having nothing to upgrade, so the mark goes off.
void InGamePanel::UpdateCollectionUI()
{
    const auto* collection = UIHandler::GetPopup<CollectionPopup>();
    Show(canCollect, collection && collection->FindCanUpgrade());
}

void InGamePanel::CollectionPress()
{
    // The first press after Init clears the mark by hand. Later presses leave it to
    // UpdateCollectionUI, which looks at what can really be upgraded.
    if (!collectionCheck) {
        Show(canCollect, false);
        collectionCheck = true;
    }
    UIHandler::ShowPopup<CollectionPopup>();
}

void InGamePanel::NewStage()
{
    if (startUI)
        startUI->Set();
    // The hint was answered for the stage before, so the new stage may give it again. The mark
    // itself follows at the next gauge update.
    canExpandCheck = false;
    StageCaptionUpdate();
}

void InGamePanel::StageCaptionUpdate()
{
    // Localize and Show can come here before a stage exists, so the manager is looked for without
    // creating or assuming it.
    if (!stageCaption || !StageManager::HasInstance())
        return;
    const StageData& stage = StageManager::Instance().currentStageData;
    // An area of 0 or less means that no stage data has been filled in, and the caption keeps its
    // old text. Area 1 with stage 2 is written as 1-2 into the localized sentence.
    if (stage.Area <= 0)
        return;
    stageCaption->SetText(
        LocalFormat(Global::GetLocalData("main_stage"), fmt::format("{}-{}", stage.Area, stage.Stage)));
}

void InGamePanel::ClearStage()
{
    if (clearUI)
        clearUI->Set();
}

// An empty text is the way to take the purpose box off the screen.
void InGamePanel::SetPurpose(std::string_view text)
{
    if (purposeText)
        purposeText->SetText(text);
    Show(purposeUIObject, !text.empty());
}

void InGamePanel::SettingStaffTime(float remainTime)
{
    if (staffHireTimeText)
        staffHireTimeText->SetText(SUtil::GetTimeText(remainTime));
    // The timer's pill waits hidden until the hire system first gives it a time to show.
    Show(staffTimer, true);
    // Times from just under 0.02 downwards, zero and negative included, count as ready to hire.
    Show(staffCanHireIcon, remainTime < kCanHireBelow);
}

// Runs at every Show, so an offer bought or opened on another screen is right when the player
// comes back.
void InGamePanel::PackageUpdate()
{
    BMManager& shop = BMManager::Instance();
    // The count of watched reward ads matters for the remove-ads offer alone; the other two pass
    // false. With 2 views this is false, with 3 it is true.
    const bool manyAds = Save().bmSaveData.bmUserData.rewardAdViewCount > kRemoveAdsAfterAds;
    auto show = [](Button* button, bool on) {
        if (button)
            button->gameObject().SetActive(on);
    };
    show(starterPackButton, shop.OnlyCheckPackage_IconShow(kStarterPackage, false));
    show(removeAdButton, shop.OnlyCheckPackage_IconShow(kRemoveAdsPackage, manyAds));
    show(doubleCoinButton, shop.OnlyCheckPackage_IconShow(kDoubleCoinPackage, false));
}

// An ad-free player's booster runs for ever, so the button has nothing to give them.
void InGamePanel::BoosterClaim()
{
    // Both ways lead to the same grant. During a tutorial it is given at once, before the ad-free
    // test, so the lesson goes on without an ad; otherwise it waits as the callback of the reward
    // ad.
    auto grant = [] { AdvertisingSystem::Instance().Booster(); };
    if (TutorialManager::Instance().OnTutorial()) {
        grant();
        return;
    }
    if (!Save().bmSaveData.shop.adRemoveUser)
        AdManager::Instance().ShowReward("DoubleCoin", grant, true);
}

void InGamePanel::Show(GameObject* object, bool on)
{
    if (object)
        object->SetActive(on);
}

// Has no end of its own: it runs until StopAllRoutines in Hide, or in the next Show, cuts it off.
// It waits before it writes, so the label keeps its earlier text for the first second.
Routine InGamePanel::PiggyCo()
{
    while (true) {
        co_await Seconds(kPiggySeconds);
        // Asked again on each turn, so a change of the bank's limit reaches the label within a
        // second. With 120 gems and a limit of 300 the label reads 120/300; without limit data the
        // second number is 0.
        const PiggyBankData* full = BMManager::Instance().GetPiggyBankMaxData();
        if (piggyAmountText)
            piggyAmountText->SetText(
                fmt::format("{}/{}", Save().bmSaveData.piggyBank.gem, full ? full->Max_Gem : 0));
    }
}

// Puts up one offer, replacing any earlier one: it fills the amount, stores the grant for later,
// slides the chip in and wires its button. Nothing is paid here; the grant waits until
// PayLobbyOffer runs.
void InGamePanel::LobbyAdRewardUISetting(bool gem, const BigInt& amount)
{
    if (lobbyAdRewardUIObject == nullptr)
        return;
    Show(lobbyAdRewardArea_Gem, gem);
    Show(lobbyAdRewardArea_Coin, !gem);
    lobbyAdRewardGem = gem;
    if (gem) {
        // Gems are counted in 64 bits, so a gem offer must fit into them; a coin amount stays a
        // BigInt throughout. The lambdas capture the amount by value, since the argument is gone
        // by the time the player presses.
        const auto gems = int64_t(amount);
        if (lobbyAdRewardAmountText_Gem)
            lobbyAdRewardAmountText_Gem->SetText(fmt::format("{}", gems));
        lobbyAdsRewardCallback = [gems] { GameManager::Instance().GetGem(gems, "GemRewardADs"); };
    } else {
        if (lobbyAdRewardAmountText_Coin)
            lobbyAdRewardAmountText_Coin->SetText(SUtil::GetMoneyText(amount));
        lobbyAdsRewardCallback = [amount] { GameManager::Instance().GetMoney(amount, true); };
    }
    auto& chip = static_cast<RectTransform&>(lobbyAdRewardUIObject->transform());
    // A slide-out of the previous offer may still be running. Left alive, it would pull the chip
    // away again and hide the new offer when it finished.
    Tweens::KillTweensOf(chip);
    // The slide begins one rect().w away from the rest place along x: with a rest x of 0 and a w
    // of 300 the chip moves from 300 to 0 in 0.35 seconds.
    chip.anchoredPosition = lobbyAdRewardUIPos + glm::vec2(chip.rect().w, 0);
    lobbyAdRewardUIObject->SetActive(true);
    Tweens::AnchorPos(chip, lobbyAdRewardUIPos, kLobbySlideIn);
    if (lobbyAdRewardRemainTimeFill) {
        // The previous offer may have left the time bar short or red, so each offer starts with a
        // full, green one.
        lobbyAdRewardRemainTimeFill->transform().SetLocalScale(glm::vec3(1, 1, 1));
        lobbyAdRewardRemainTimeFill->SetSprite(lobbyAdRewardFillSpriteGreen);
    }
    TutorialSaveData& tutorial = Save().tutorialSaveData;
    // The arrow points out a coin offer until the free one has been taken; gem offers do not show
    // it.
    if (!gem && !tutorial.viewLobbyAdReward && lobbyAdRewardArrow)
        lobbyAdRewardArrow->Init();
    if (lobbyAdRewardButton == nullptr)
        return;
    // Each offer adds a new handler, so the old ones must go, or one press would run the handlers
    // of earlier offers too.
    lobbyAdRewardButton->onClick.RemoveAllListeners();
    // The order of the tests decides who watches an ad. A tutorial pays at once and leaves the
    // gift flag untouched, a gem offer asks for an ad, and a coin offer asks for one when the gift
    // is used up. The flag is read at the press, not when the offer was put up.
    lobbyAdRewardButton->onClick.AddListener([this, gem] {
        TutorialSaveData& flags = Save().tutorialSaveData;
        if (TutorialManager::Instance().OnTutorial()) {
            PayLobbyOffer();
        } else if (gem) {
            AdManager::Instance().ShowReward("GemGet", [this] { PayLobbyOffer(); }, true);
        } else if (flags.viewLobbyAdReward) {
            AdManager::Instance().ShowReward("CoinGet", [this] { PayLobbyOffer(); }, true);
        } else {
            // The very first coin offer is a gift that shows how the offer works: no ad.
            flags.viewLobbyAdReward = true;
            if (lobbyAdRewardArrow)
                lobbyAdRewardArrow->gameObject().SetActive(false);
            PayLobbyOffer();
        }
    });
}

// Pays an offer at most once. A second call finds no grant, so it gives nothing, shows no icons
// and logs no funnel step, but it still reports the offer as ended.
void InGamePanel::PayLobbyOffer()
{
    // The grant is taken first: ending the offer may lead to a new one that replaces it.
    const auto pay = std::move(lobbyAdsRewardCallback);
    // Moving from a callback does not promise to leave it empty, so it is cleared by hand; the
    // test on pay relies on that in a later call.
    lobbyAdsRewardCallback = nullptr;
    if (pay)
        pay();
    AdvertisingSystem::Instance().LobbyAdRewardShowEnd();
    if (pay)
        StartIconEffect(kLobbyRewardIcons, lobbyAdRewardGem);
    // The tutorial's funnel counts the players who get this far on the third stage.
    const auto& levels = Save().gameSaveData.myCraftingLevelList;
    // The size is tested before the index is used. On stage 1-3 levels of 30, 20, 10 count; 30,
    // 20, 9 do not, and neither does a list of two tables.
    if (pay && StageManager::Instance().CheckStage(1, kFunnelStage) && levels.size() > kFunnelTable
        && levels[kFunnelTable] > kFunnelLevel) {
        const auto& steps = TutorialManager::Instance().tutoFDDict;
        // A step that the dictionary lacks is passed over without a log entry.
        if (auto step = steps.find(TutorialIDGroup::LobbyAdReward); step != steps.end())
            FunnelLogger::LogPlayerFunnel(step->second.funnel);
    }
}

void InGamePanel::StartIconEffect(int count, bool gem)
{
    // Chooses the end of the flight, while the start is the offer's chip for both kinds.
    RectTransform* target = gem ? gemRect : coinRect;
    // The icons only show the reward; a scene without the effects (a test of this screen) skips them.
    if (lobbyAdRewardUIObject == nullptr || target == nullptr || EffectManager::Find() == nullptr)
        return;
    Transform& chip = lobbyAdRewardUIObject->transform();
    // The effect pool may give no icon for a turn; that turn is skipped and the others still fly.
    // The reward has been paid before this, so a lost icon costs the player nothing.
    for (int i = 0; i < count; ++i)
        if (auto* icon = EffectManager::UIPop<IconMoveEffect>(EffectManager::ScreenPoint(chip), nullptr))
            icon->Set(chip, kLobbyIconOffset, *target, gem, nullptr);
}

// The way back of the slide-in. The chip stays active until the tween completes, and is switched
// off from there so that the slide can be seen. A chip that is already off is left alone.
void InGamePanel::LobbyAdRewardShowEnd()
{
    if (lobbyAdRewardUIObject == nullptr || !lobbyAdRewardUIObject->activeSelf())
        return;
    auto& chip = static_cast<RectTransform&>(lobbyAdRewardUIObject->transform());
    Tweens::KillTweensOf(chip);
    Tweens::AnchorPos(chip, lobbyAdRewardUIPos + glm::vec2(chip.rect().w, 0), kLobbySlideOut)
        .OnComplete([this] { lobbyAdRewardUIObject->SetActive(false); });
}

void InGamePanel::BoosterAdRewardUISetting(float time, double rate)
{
    if (boosterTimeTxt)
        boosterTimeTxt->SetText(fmt::format("+{}min", time));
    if (boosterRateTxt)
        boosterRateTxt->SetText(RateText(rate));
    if (boosterInfinityRateText)
        boosterInfinityRateText->SetText(RateText(rate));
}

// Refreshes the booster area and the chips from the time left. Ad-free players get the endless
// sign in place of the countdown and lose the button; for the others exactly one of countdown and
// ready icon shows while the time is zero or more.
void InGamePanel::BoosterAdRewardUIUpdate(float remainTime)
{
    const bool adFree = Save().bmSaveData.shop.adRemoveUser;
    if (adFree) {
        Show(boosterRemainTimeObject, false);
        Show(boosterInfinityObject, true);
        Show(boosterUnderObject, true);
        Show(boosterEnableIcon, false);
    } else {
        if (boosterRemainTimeTxt)
            boosterRemainTimeTxt->SetText(SUtil::GetTimeText(remainTime));
        Show(boosterUnderObject, remainTime > 0);
        Show(boosterRemainTimeObject, remainTime > 0);
        // Compares with exactly 0, so a finished timer must be handed in as 0 and not as a small
        // negative rest, which would show neither the countdown nor the icon.
        Show(boosterEnableIcon, remainTime == 0);
        Show(boosterInfinityObject, false);
    }
    if (boosterTimeTxt)
        boosterTimeTxt->gameObject().SetActive(!adFree);
    Show(boosterButtonObject, !adFree);
    const EfficientSystemSaveData& boosts = Save().efficientSystemSaveData;
    for (auto [chip, time] : {std::pair{x2Timer, boosts.boosterTime}, std::pair{x5Timer, boosts.bigBoosterTime},
                              std::pair{wingShoeTimer, boosts.speedBuffTime},
                              std::pair{promTimer, boosts.publicityRemainTime}}) {
        // UpdateActive switches the chip by the test set in SetBoostChecks and tells whether it is
        // on. The text of a chip that is off is not written.
        if (chip == nullptr || !chip->UpdateActive())
            continue;
        chip->SetText(time);
        // The wings chip wears the picture the boosts screen shows for them.
        const auto* boostsScreen = chip == wingShoeTimer ? UIHandler::GetPopup<EfficientPopup>() : nullptr;
        // The popup or its picture may be missing, and the chip then keeps the sprite it has.
        if (boostsScreen && boostsScreen->wingImg)
            chip->SetSprite(boostsScreen->wingImg->sprite());
    }
}

// The bar offers the first upgrade the coins pay for, on the first two stages (on the first once
// the upgrades are open). It shows that row of the upgrade popup's list, and its button buys it.
void InGamePanel::CheckUpgradeBar()
{
    if (upgradeBoxRt == nullptr)
        return;
    GameObject& bar = upgradeBoxRt->gameObject();
    const StageManager& stages = StageManager::Instance();
    // Stage 1-2 allows the bar outright, while stage 1-1 also needs the upgrades to be unlocked.
    // Other stages hide it below, because no row is looked for.
    const bool allowed = stages.CheckStage(kBarArea, kBarLastStage)
        || (stages.CheckStage(kBarArea, 1)
            && TutorialManager::Instance().IsOpenContents(ContentsIDGroup::PantrelUpgrade));
    UpgradePopup* popup = UIHandler::GetPopup<UpgradePopup>();
    UpgradeUI* found = nullptr;
    // Takes the first row in list order that is active and not covered by its disabled overlay.
    // The bar thus relies on the popup's rows being up to date rather than comparing coins and
    // prices itself.
    if (allowed && popup && bottomUpgradeUI)
        for (UpgradeUI* row : popup->upgradeUiList)
            if (row->gameObject().activeSelf() && !(row->disabledUI && row->disabledUI->activeSelf())) {
                found = row;
                break;
            }
    if (found == nullptr) {
        bar.SetActive(false);
        return;
    }
    // The stage's very first upgrade is the tutorial's to show, in the popup.
    if (found->pantrel.Idx == kTutorialRow) {
        // The search stopped at the first match, so while the tutorial's row can be bought the bar
        // stays away even if a later row could be bought too.
        bar.SetActive(false);
        return;
    }
    // Coins change with every dish paid for: the bar is filled again only when its row changes.
    const BarUpdateData& row = found->pantrel;
    // The price is part of the comparison below, because a row can keep its identity while its
    // cost changes.
    const BigInt price = UpgradeManager::Instance().GetPrice(row);
    // The bar must be visible, come from the same row object, carry the same upgrade and cost the
    // same. If any of these differs, it is filled again. A row that no longer exists does not
    // match either, since barRow then gives null.
    const bool same = bar.activeSelf() && barRow.get() == found && bottomUpgradeUI->pantrel.Idx == row.Idx
        && bottomUpgradeUI->pantrel.Area == row.Area && bottomUpgradeUI->pantrel.Stage == row.Stage
        && bottomUpgradeUI->pantrel.Order == row.Order && barPrice == price;
    if (same)
        return;
    barRow = Ref<UpgradeUI>(found);
    barPrice = price;
    bottomUpgradeUI->Init(row);
    bar.SetActive(true);
    bottomUpgradeUI->Setting(true);
    // The bar's own button is wired to the popup's row, so the purchase goes through the row's
    // Buy. Earlier listeners are removed first, otherwise one press would also buy for rows shown
    // before.
    if (Button* buy = bottomUpgradeUI->UpgradeButton) {
        buy->onClick.RemoveAllListeners();
        // The handler keeps its own Ref, as barRow may point to another row by then. If the row
        // has been destroyed in the meantime, nothing is bought.
        buy->onClick.AddListener([this, row = Ref<UpgradeUI>(found)] {
            if (UpgradeUI* live = row.get())
                live->Buy();
            if (upgradeBoxRt)
                upgradeBoxRt->gameObject().SetActive(false);
            // The bar was hidden just before, so this check cannot take it as unchanged and fills
            // it with the next row. It stands last because it may replace the button's listeners,
            // this one among them.
            CheckUpgradeBar();
        });
    }
}

// Prepares the flight without starting it: the active picture is the sign by which the next Show
// launches InviteImageGainCo. Until the landing the share button cannot be pressed and its own
// image is hidden.
void InGamePanel::OpenInvitePanel()
{
    if (inviteEfImg == nullptr || friendInviteButton == nullptr)
        return;
    GameObject& picture = inviteEfImg->gameObject();
    picture.SetActive(true);
    picture.SetParent(&gameObject(), false);
    // The picture is centred while it is a child of the panel, and moved under the button
    // afterwards. From then on its anchored position counts from the button, which is the frame
    // the flight uses.
    static_cast<RectTransform&>(picture.transform()).anchoredPosition = {0, 0};
    picture.SetParent(&friendInviteButton->gameObject(), true);
    picture.transform().SetLocalScale(picture.transform().localScale() * kInviteStartScale);
    friendInviteButton->SetInteractable(false);
    if (auto* image = friendInviteButton->GetComponent<Image>())
        image->SetEnabled(false);
}

// Runs for about 1.3 seconds: 0.1 of waiting, 0.25 of growing, 0.05 of rest and 0.9 of flight. The
// flag is raised before the first wait, so a Show in any of these phases does not start a second
// flight.
Routine InGamePanel::InviteImageGainCo()
{
    auto& picture = static_cast<RectTransform&>(inviteEfImg->transform());
    inviteFlying = true;
    co_await Seconds(kInviteGrowDelay);
    // The tween is not awaited itself; the wait after it lasts just as long, so the two must keep
    // using the same constant.
    Tweens::Scale(picture, 1, kInviteGrowSeconds).SetEase(Ease::OutBack);
    co_await Seconds(kInviteGrowSeconds);
    co_await Seconds(kInviteFlyDelay);
    const glm::vec2 from = picture.anchoredPosition;
    // The progress is clamped to 0 to 1 and then bent: 0.5 becomes about 0.25, and 1 becomes about
    // 0.9997, since 1.414 squared is slightly under 2.
    auto graph = [](float t) {
        const float s = std::min(std::max(t, 0.f), 1.f) * kInviteCurve;
        return s * s * 0.5f;
    };
    co_await BezierMove::MoveCo(picture, from.x, from.y, 0, 0, 0, from.y, kInviteFlySeconds, nullptr, graph);
    inviteFlying = false;
    // Switching the picture off also keeps later shows from flying it again. The lines after it
    // give back what OpenInvitePanel took from the button.
    inviteEfImg->gameObject().SetActive(false);
    friendInviteButton->SetInteractable(true);
    if (auto* image = friendInviteButton->GetComponent<Image>())
        image->SetEnabled(true);
}

// Looks at the parents as well, so an overlay that is switched on inside a hidden parent does not
// count as shown.
bool InGamePanel::IsStartUIShown() const { return startUI && startUI->gameObject().activeInHierarchy(); }

bool InGamePanel::IsClearUIShown() const { return clearUI && clearUI->gameObject().activeInHierarchy(); }

// Runs the start button's listeners as a press would, without a touch. It does not check whether
// the overlay is visible; callers can ask IsStartUIShown first.
void InGamePanel::PressStartButton()
{
    if (startUI && startUI->startButton)
        startUI->startButton->onClick.Invoke();
}

}  // namespace tov
