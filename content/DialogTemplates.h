#pragma once
// The end-of-game dialog templates under "Prefabs/Dialogs/": "GameOverAdDialog", "LoseDialog",
// "ChallengeUnlockDialog", and the challenge's "WinGuideDialog", "WinDialog" and
// "CompletedChallengeDialog", with the nine-slice borders of the dialog art they use; and the coin
// picture "Dialog/CoinPre" that dialogs show; and the home screen's challenge popups under "Dialog/",
// "LockChallengeDialog" and "CompleteChallengeDialog".
#include <string>
#include <string_view>
#include <vector>

#include "content/Layout.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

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

// A panel in the dialogs' look with buttons of its own, laid out in place and hidden, for a screen that
// switches it on and off; the builder puts its content on `frame`. `CloseButton` gives the red corner
// close of the dialogs.
struct PanelDef {
    std::string name;
    std::string title;
    engine::Vec2 frameSize{820, 620};
    std::vector<content::ButtonDef> buttons{};
};
struct BuiltPanel {
    engine::GameObject* panel = nullptr;
    engine::GameObject* frame = nullptr;
    engine::Button* button(std::string_view name) const;  // checked
};
BuiltPanel BuildPanel(engine::GameObject* parent, const PanelDef& def);
content::ButtonDef PanelCloseButton(engine::Vec2 frameSize);
// Dark words on a panel's cream.
engine::Text* PanelWords(engine::GameObject* parent, const std::string& name, engine::Vec2 at,
                         engine::Vec2 size, const std::string& text, float fontSize);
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
