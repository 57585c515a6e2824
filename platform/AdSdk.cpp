#include "platform/AdSdk.h"

namespace ads {

namespace {
std::unique_ptr<AdSdkBackend>& Slot() {
    static std::unique_ptr<AdSdkBackend> backend;
    return backend;
}

// Without an SDK nothing ever loads: the game's load and show requests go nowhere, quietly.
class NoAd : public Ad {
  public:
    void Load() override {}
    void Show() override {}
    void Dispose() override { valid_ = false; }
    bool IsValid() const override { return valid_; }

  private:
    bool valid_ = true;
};
}  // namespace

std::unique_ptr<Ad> AdSdk::Create(AdKind kind, const std::string& placementId,
                                  const std::optional<RewardData>& reward) {
    if (Slot()) return Slot()->Create(kind, placementId, reward);
    return std::make_unique<NoAd>();
}

bool AdSdk::AnyShowing() {
    return Slot() && Slot()->AnyShowing();
}

void AdSdk::SetBackend(std::unique_ptr<AdSdkBackend> backend) {
    Slot() = std::move(backend);
}

}  // namespace ads
