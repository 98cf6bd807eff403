#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <glm/vec2.hpp>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "foundation/data/BigInt.h"
#include "foundation/ui/UIPanel.h"

namespace tov {

class BoxArrow;
class BuffTimerUI;
class Button;
class CrossPromotionIcon;
class ChallengeInGameButton;
class GameObject;
class Image;
class InGameGachaUI;
class RelayRewardInGameUI;
struct Sprite;
class RectTransform;
class StageClearUI;
class StageStartUI;
class Text;
class Transform;
class UpgradeUI;

/// The main screen: the coin and gem counters with the income rate, the stage gauge with the way
/// to the next stage, the shortcut buttons, the offers and the running boosts. Other systems push
/// what it shows through its operations; most buttons only open another screen. It switches on and
/// off at once, without the panels' fade.
class InGamePanel : public UIPanel {
public:
    void Bind(const Layout& layout) override;
    void Init() override;
    void Show() override;
    void Hide() override;
    void Localize() override;

    /// The coins, with their unit suffix.
    void MoneyUIUpdate(const BigInt& money);
    /// The income rate "x1.5", shown with its glow only while it is above 1.
    void MoneyRateUIUpdate(double rate);
    /// "x" and a rate, at most 15 significant digits: the rounding of a product of rates stays unseen.
    static std::string RateText(double rate);
    void GemUIUpdate(int64_t gem);
    /// Kicks of the counters when coins, gems or a costume arrive.
    void MoneyGainTween();
    void GemGainTween();
    void CostumeGainTween();
    /// The stage gauge's fill, 0 to 1, and the hint on the way to the next stage.
    void GameGaugeUIUpdate(float fill);
    void CanUpgradeUIUpdate(bool can);
    /// The next stage's picture: a plane when the stage is the last of its area, else a truck.
    void ExpandButtonUIUpdate(bool lastStage);
    void UpdateCollectionUI();
    void NewStage();
    void ClearStage();
    void ResetExpandUISetting() { canExpandCheck = false; }
    /// The stage's goal line; an empty text hides it.
    void SetPurpose(std::string_view text);
    /// The hire timer; the can-hire mark shows once it has run out.
    void SettingStaffTime(float remainTime);
    /// Shows the offer buttons of the packages the player may still buy.
    void PackageUpdate();
    /// Slides in the lobby offer of `amount` gems (`gem`) or coins, paid after an ad.
    void LobbyAdRewardUISetting(bool gem, const BigInt& amount);
    /// Slides the lobby offer out.
    void LobbyAdRewardShowEnd();
    /// `count` gem (`gem`) or gold icons burst from the lobby offer and fly into their counter.
    void StartIconEffect(int count, bool gem);
    /// The booster's offer: `time` minutes at `rate`.
    void BoosterAdRewardUISetting(float time, double rate);
    /// The booster's time left and the running boosts' chips, every frame of a stage.
    void BoosterAdRewardUIUpdate(float remainTime);
    /// The bottom bar with the next upgrade to buy, on the first two stages only.
    void CheckUpgradeBar();
    /// Puts the invitation picture in the middle of the screen; the next `Show` flies it into the
    /// share button.
    void OpenInvitePanel();

    /// The chips of the free box, the ad relay and the weekend challenge, which their owners show.
    InGameGachaUI* gachaUI = nullptr;
    RelayRewardInGameUI* relayRewardUI = nullptr;
    ChallengeInGameButton* challengeUI = nullptr;
    /// The lobby offer's time bar and the bar's look once half the time is gone; the offer's timer
    /// shrinks it.
    Image* lobbyAdRewardRemainTimeFill = nullptr;
    const Sprite* lobbyAdRewardFillSpriteRed = nullptr;

    StageStartUI* startUI = nullptr;
    /// The stage's name beside its gauge, e.g. "Stage 1-3".
    Text* stageCaption = nullptr;
    StageClearUI* clearUI = nullptr;
    /// The icon of the studio's other game; the start-up sets it up.
    CrossPromotionIcon* promotionIconUI = nullptr;
    bool IsStartUIShown() const;
    bool IsClearUIShown() const;
    /// What the back key does while the new-stage overlay shows: presses its start button.
    void PressStartButton();

    /// The dot on the attendance button while a gift waits; the tutorial sets it as it counts a day.
    GameObject* attendanceDot = nullptr;

    /// Where another screen's flying gems and coins end.
    RectTransform* gemRect = nullptr;
    RectTransform* coinRect = nullptr;
    RectTransform* costumeRect = nullptr;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BindButtons(const Layout& layout);
    void BindLobbyOffer(const Layout& layout);
    void BindBooster(const Layout& layout);
    void BindChips(const Layout& layout);
    void AddListeners();
    void SetHooks();
    void SetBoostChecks();
    /// Opens the offer page of a package, when the package panel has one.
    static void OpenPackageOffer(std::string_view package);
    void SetAttendance();
    void ClickExpandUI();
    void UpdateExpandUI(float fill);
    void SetGaugeBar(float fill);
    /// Names the stage being played beside its gauge ("Stage 1-3").
    void StageCaptionUpdate();
    void BoosterClaim();
    void CollectionPress();
    void PayLobbyOffer();
    Sequence Punch(Transform& target);
    Routine PiggyCo();
    Routine InviteImageGainCo();
    void Show(GameObject* object, bool on);
    static const Sprite* SpriteOf(const Layout& layout, std::string_view name);

    Transform* moneyUI = nullptr;
    Transform* moneyUIParent = nullptr;
    GameObject* boosterEffect = nullptr;
    RectTransform* moneyRect = nullptr;
    Text* moneyText = nullptr;
    Text* moneyRateText = nullptr;
    Transform* gemUI = nullptr;
    Transform* gemUIParent = nullptr;
    Text* gemText = nullptr;
    Button* gemAddButton = nullptr;
    Button* settingButton = nullptr;
    Button* friendInviteButton = nullptr;
    Sequence gainSequence;
    Text* piggyAmountText = nullptr;
    Text* removeAdText = nullptr;
    Button* shopButton = nullptr;
    Button* piggyBankButton = nullptr;
    Button* starterPackButton = nullptr;
    Button* doubleCoinButton = nullptr;
    Button* removeAdButton = nullptr;
    Button* staffButton = nullptr;
    Text* staffHireTimeText = nullptr;
    GameObject* staffCanHireIcon = nullptr;
    Button* attendanceButton = nullptr;
    GameObject* lobbyAdRewardUIObject = nullptr;
    Text* lobbyAdRewardWatchText = nullptr;
    Button* lobbyAdRewardButton = nullptr;
    GameObject* lobbyAdRewardArea_Gem = nullptr;
    GameObject* lobbyAdRewardArea_Coin = nullptr;
    Text* lobbyAdRewardAmountText_Gem = nullptr;
    Text* lobbyAdRewardAmountText_Coin = nullptr;
    const Sprite* lobbyAdRewardFillSpriteGreen = nullptr;
    BoxArrow* lobbyAdRewardArrow = nullptr;
    std::function<void()> lobbyAdsRewardCallback;
    bool lobbyAdRewardGem = false;
    glm::vec2 lobbyAdRewardUIPos{0, 0};
    Button* boosterButton = nullptr;
    GameObject* boosterButtonObject = nullptr;
    GameObject* boosterUnderObject = nullptr;
    GameObject* boosterRemainTimeObject = nullptr;
    GameObject* boosterInfinityObject = nullptr;
    Text* boosterRemainTimeTxt = nullptr;
    GameObject* boosterEnableIcon = nullptr;
    Text* boosterTimeTxt = nullptr;
    Text* boosterRateTxt = nullptr;
    Text* boosterInfinityRateText = nullptr;
    Button* upgradeButton = nullptr;
    GameObject* canUpgradeIcon = nullptr;
    Button* costumeButton = nullptr;
    Button* collectionBtn = nullptr;
    GameObject* canCollect = nullptr;
    bool collectionCheck = false;
    Image* gameGaugeImage = nullptr;
    const Sprite* gameGaugeSprite_Basic = nullptr;
    const Sprite* gameGaugeSprite_Full = nullptr;
    Button* expandButton = nullptr;
    Image* expandButtonImage = nullptr;
    const Sprite* expandButtonSprite_Truck = nullptr;
    const Sprite* expandButtonSprite_Airplane = nullptr;
    Image* canExpandImg = nullptr;
    BoxArrow* canExpandArrow = nullptr;
    bool canExpandCheck = false;
    Button* efficientButton = nullptr;
    BuffTimerUI* x2Timer = nullptr;
    BuffTimerUI* x5Timer = nullptr;
    BuffTimerUI* wingShoeTimer = nullptr;
    BuffTimerUI* promTimer = nullptr;
    GameObject* purposeUIObject = nullptr;
    Text* purposeText = nullptr;
    RectTransform* upgradeBoxRt = nullptr;
    /// The row shown in the bottom bar, the popup's row it stands for and the price it shows.
    UpgradeUI* bottomUpgradeUI = nullptr;
    Ref<UpgradeUI> barRow;
    BigInt barPrice = 0;
    Image* inviteEfImg = nullptr;
    /// The hire timer's pill, around `staffHireTimeText`.
    GameObject* staffTimer = nullptr;
    bool inviteFlying = false;
    /// The tutorial's listeners, taken once when the panel is first switched on.
    int tutoStartListener = 0;
    int tutoEndListener = 0;
    /// The fill the gauge shows now: the stage's gauge value.
    float gaugeValue = 0;
    /// The buttons' captions and the text keys they show.
    std::vector<std::pair<Text*, std::string>> captions;
};

}  // namespace tov
