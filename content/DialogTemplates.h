#pragma once
// The end-of-game dialog templates under "Prefabs/Dialogs/": "GameOverAdDialog", "LoseDialog" and
// "ChallengeUnlockDialog", with the nine-slice borders of the dialog art they use.
void RegisterDialogContent();
