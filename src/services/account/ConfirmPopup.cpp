/*
 * Shows one of a fixed set of questions or messages and runs the caller's action for the button
 * pressed. Init wires the buttons once to listeners that read the stored actions at click time, so
 * Set can swap the actions without touching the buttons. Hide drops both actions, so Set has to be
 * called again before each showing.
 */
#include "services/account/ConfirmPopup.h"
#include <array>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"

namespace tov {
namespace {
struct SubjectTexts {
    std::string_view title;
    std::string_view description;
};

// In the order of the subjects.
constexpr std::array<SubjectTexts, 8> kSubjects{{
    {"option_21", "option_22"},
    {"option_23", "option_13"},
    {"option_24", "option_16"},
    {"option_23", "option_15"},
    {"option_23", "option_20"},
    {"option_24", "option_19"},
    {"option_23", "option_25"},
    {"option_24", "option_26"},
}};

// The texts write a line break as the two characters backslash and n.
std::string WithLineBreaks(std::string text)
{
    // The search resumes one character on, just past the line break that replaced the two
    // characters.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// The subject's number is the index into the table, so both must keep the same order: Overwrite is
// 3 and gives "option_23" and "option_15". A value outside the table gives null, and the callers
// fall back to a fixed text.
const SubjectTexts* TextsOf(ConfirmPopup::eConfirmSubject subject)
{
    const auto i = size_t(subject);
    return i < kSubjects.size() ? &kSubjects[i] : nullptr;
}
}  // namespace

std::string ConfirmPopup::Title(eConfirmSubject subject)
{
    const SubjectTexts* texts = TextsOf(subject);
    return texts ? WithLineBreaks(Global::GetLocalData(texts->title)) : "타이틀 예외 처리 필요";
}

std::string ConfirmPopup::Description(eConfirmSubject subject)
{
    const SubjectTexts* texts = TextsOf(subject);
    return texts ? WithLineBreaks(Global::GetLocalData(texts->description)) : "설명 문구 예외 처리 필요";
}

void ConfirmPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    titleText = layout.Get<Text>("ribbon/label");
    descText = layout.Get<Text>("descText");
    refuseUI = layout.Object("refuseButton");
    refuseButton = layout.Get<Button>("refuseButton");
    refuseText = layout.Get<Text>("refuseButton/label");
    confirmButton = layout.Get<Button>("confirmButton");
    confirmText = layout.Get<Text>("confirmButton/label");
}

void ConfirmPopup::Init()
{
    UIPopup::Init();
    // Every subject once, so that a missing text shows in the log at start-up.
    for (size_t i = 0; i < kSubjects.size(); ++i) {
        const auto s = eConfirmSubject(i);
        Log::Debug("{} / {} / {}", i, Title(s), Description(s));
    }
    if (confirmButton) {
        // Cleared first, so that a repeated Init does not make one click run the action twice.
        confirmButton->onClick.RemoveAllListeners();
        confirmButton->onClick.AddListener([this] {
            // The action is copied before it runs: it may close the popup, and Hide then empties
            // confirmAction, which would destroy the function while it is still executing.
            if (auto action = confirmAction)
                action();
        });
    }
    if (refuseButton) {
        refuseButton->onClick.RemoveAllListeners();
        refuseButton->onClick.AddListener([this] {
            if (auto action = refuseAction)
                action();
        });
    }
}

ConfirmPopup& ConfirmPopup::Set(std::function<void()> confirm, std::function<void()> refuse,
                                bool bActivateOnlyConfirmButton, eConfirmSubject s)
{
    if (refuseUI)
        refuseUI->SetActive(!bActivateOnlyConfirmButton);
    confirmAction = std::move(confirm);
    refuseAction = std::move(refuse);
    subject = s;
    // Comes after the subject is stored, since Localize picks the title and line by it.
    Localize();
    return *this;
}

void ConfirmPopup::Hide()
{
    UIPopup::Hide();
    confirmAction = nullptr;
    refuseAction = nullptr;
}

void ConfirmPopup::Localize()
{
    if (titleText)
        titleText->SetText(Title(subject));
    if (descText)
        descText->SetText(Description(subject));
    if (confirmText)
        confirmText->SetText(Global::GetLocalData("option_17"));
    if (refuseText)
        refuseText->SetText(Global::GetLocalData("option_18"));
}

}  // namespace tov
