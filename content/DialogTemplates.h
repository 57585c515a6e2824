#pragma once
// The end-of-game dialog templates under "Prefabs/Dialogs/": "GameOverAdDialog", "LoseDialog",
// "ChallengeUnlockDialog", and the challenge's "WinGuideDialog", "WinDialog" and
// "CompletedChallengeDialog", with the nine-slice borders of the dialog art they use; and the coin
// picture "Dialog/CoinPre" that dialogs show; and the home screen's challenge popups under "Dialog/",
// "LockChallengeDialog" and "CompleteChallengeDialog".
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"

void RegisterDialogContent();

// A notice in the dialogs' look (dimmer, wooden frame, title ribbon, a message on the cream and an
// OK button that hides it) for a screen that switches it on itself rather than opening a dialog.
// It starts hidden, above everything else on its screen.
struct NoticeDef {
    std::string name;
    std::string title;
    std::string message;
    std::string buttonName = "OkButton";
};
engine::GameObject* BuildNoticePanel(engine::GameObject* parent, const NoticeDef& def);

// A question in the same look with two answers: Yes (red, on the left) and No (green). The screen
// binds both buttons; the panel starts hidden.
struct PromptDef {
    std::string name;
    std::string title;
    std::string message;
    std::string yesName = "YesButton";
    std::string noName = "NoButton";
};
struct BuiltPrompt {
    engine::GameObject* panel = nullptr;
    engine::Button* yes = nullptr;
    engine::Button* no = nullptr;
};
BuiltPrompt BuildPromptPanel(engine::GameObject* parent, const PromptDef& def);
