/*
 * Keeps one waiting dialog behind a shared reference, opening or dropping it.
 */
#include "screens/LoadingDialog.h"

#include "screens/DialogUtil.h"

LoadingDialog* LoadingDialog::StartLoading() {
    if (!loadingPanel) loadingPanel = dynamic_cast<LoadingDialog*>(DialogUtil::ShowDialog("LoadingDialog"));
    return loadingPanel.Get();
}

void LoadingDialog::EndLoading(bool atOnce) {
    LoadingDialog* panel = loadingPanel.Get();
    // Cleared first, so IsLoading is already false while Close runs.
    loadingPanel = {};
    if (!panel) return;
    if (atOnce)
        engine::Destroy(panel->gameObject());
    else
        panel->Close();
}
