#pragma once
// The end-of-game dialog templates under "Prefabs/Dialogs/": "GameOverAdDialog", "LoseDialog",
// "ChallengeUnlockDialog", and the challenge's "WinGuideDialog", "WinDialog" and
// "CompletedChallengeDialog", with the nine-slice borders of the dialog art they use; and the coin
// picture "Dialog/CoinPre" that dialogs show; and the home screen's challenge popups under "Dialog/",
// "LockChallengeDialog" and "CompleteChallengeDialog".
void RegisterDialogContent();
