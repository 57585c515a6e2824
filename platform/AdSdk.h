#pragma once
// The advertisement SDK as the game uses it: ads made for a placement id, each loaded, shown and
// disposed, answering through its callbacks. The SDK itself is a backend: none (the default: ads
// never load, so every show request only asks for another load) or the desktop stand-in, which plays
// a placeholder video. Whatever the backend, the game relies on two promises:
//   - callbacks are always asynchronous: none runs inside the call that caused it;
//   - no callback runs after the ad has been disposed.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ads {

enum class AdKind { Interstitial, Banner, RewardedVideo };

struct RewardData {
    std::string userId;
    std::string currency;
};

struct AdCallbacks {
    std::function<void()> didLoad;
    std::function<void(const std::string&)> didFailWithError;
    std::function<void()> willLogImpression;
    std::function<void()> didClick;
    std::function<void()> didClose;
    std::function<void()> didSucceed;         // rewarded: the server validated the view
    std::function<void()> didFail;            // rewarded: not validated, or no answer
    std::function<void()> activityDestroyed;  // rewarded: the video's screen went away
};

class Ad {
  public:
    virtual ~Ad() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;  // a banner shows at the bottom of the screen
    virtual void Dispose() = 0;
    virtual bool IsValid() const = 0;  // not disposed
    AdCallbacks callbacks;
};

class AdSdkBackend {
  public:
    virtual ~AdSdkBackend() = default;
    virtual std::unique_ptr<Ad> Create(AdKind kind, const std::string& placementId,
                                       const std::optional<RewardData>& reward) = 0;
    virtual bool AnyShowing() const = 0;  // a video or interstitial is on screen
};

class AdSdk {
  public:
    static bool IsInitialized() { return initialized_; }
    static void Initialize() { initialized_ = true; }
    static std::unique_ptr<Ad> Create(AdKind kind, const std::string& placementId,
                                      const std::optional<RewardData>& reward = std::nullopt);
    static bool AnyShowing();
    // nullptr restores the backend that has no ads.
    static void SetBackend(std::unique_ptr<AdSdkBackend> backend);

  private:
    static inline bool initialized_ = false;
};

}  // namespace ads
