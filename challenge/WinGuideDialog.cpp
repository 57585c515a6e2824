#include "challenge/WinGuideDialog.h"

#include "challenge/ChallengeSceneChange.h"
#include "engine/ClickBindings.h"
#include "screens/DialogUtil.h"

namespace {

constexpr engine::ClickBinding<WinGuideDialog> kClicks[] = {
    {&WinGuideDialog::nextButton, &WinGuideDialog::Next},
    {&WinGuideDialog::homeButton, &WinGuideDialog::Back},
    {&WinGuideDialog::closeButton, &WinGuideDialog::Back}};

}  // namespace

void WinGuideDialog::ShowDialog() {
    DialogUtil::ShowDialog("WinGuideDialog");
}

void WinGuideDialog::Next() {
    if (nextButton) nextButton->interactable(false);
    Level::LeaveFor(Level::kChallengeSceneName);
}

void WinGuideDialog::Back() {
    Level::LeaveFor(Level::kHomeSceneName);
}

bool WinGuideDialog::HandleBackEvent() {
    Back();
    return true;
}

void WinGuideDialog::OnEnable() {
    engine::Bind(*this, kClicks);
}

void WinGuideDialog::OnDisable() {
    engine::Unbind(*this, kClicks);
}
