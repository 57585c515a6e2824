/*
 * Simulates ad placements that fill after a delay and play a placeholder video. Load sets loading_
 * and later loaded_, Show uses the fill up, and the outcome reaches the game through the
 * callbacks. Delayed steps pass through Later and the callbacks through Call; both test the shared
 * alive_ flag, which Dispose and the destructor clear.
 */
#include "platform/desktop/DesktopAds.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/desktop/DesktopStandIn.h"
#include "platform/desktop/PlaceholderVideo.h"

namespace desktop {

namespace {

class DesktopAd : public ads::Ad {
  public:
    DesktopAd(ads::AdKind kind, std::string placementId)
        : kind_(kind), placementId_(std::move(placementId)), alive_(std::make_shared<bool>(true)) {}
    // The flag outlives the object, because queued actions hold their own pointer to it; they read
    // false there and do not touch the destroyed ad.
    ~DesktopAd() override { *alive_ = false; }

    void Load() override {
        if (!*alive_ || loading_ || loaded_) return;
        loading_ = true;
        Later(DesktopAds::kFillSeconds, [this] {
            loading_ = false;
            loaded_ = true;
            Call(callbacks.didLoad);
        });
    }

    void Show() override {
        if (!*alive_ || !loaded_) return;
        if (kind_ == ads::AdKind::Banner) {
            engine::Log::Info("desktop ads: banner " + placementId_ + " at the bottom of the screen");
            return;
        }
        // Cleared before Play, so another Show needs another Load even if the video does not
        // start. A banner has returned above and stays loaded.
        loaded_ = false;
        const bool rewarded = kind_ == ads::AdKind::RewardedVideo;
        const bool started = PlaceholderVideo::Play(
            rewarded ? "Sponsored" : "Advertisement",
            rewarded ? PlaceholderVideo::kRewardedSeconds : PlaceholderVideo::kInterstitialSeconds,
            [this, alive = alive_, rewarded](bool watched) {
                // The ad may be gone when the video ends, so the captured flag is tested before
                // Later reads a member through this.
                if (!*alive) return;
                Later(0, [this, rewarded, watched] {
                    // The result comes before the close: a rewarded video gives didSucceed or
                    // didFail and then didClose, an interstitial didClose alone.
                    if (rewarded) Call(watched ? callbacks.didSucceed : callbacks.didFail);
                    Call(callbacks.didClose);
                });
            });
        if (started) Later(0, [this] { Call(callbacks.willLogImpression); });
    }

    void Dispose() override { *alive_ = false; }
    bool IsValid() const override { return *alive_; }

  private:
    // Runs on a later frame, and only if this ad is still alive then.
    void Later(float seconds, std::function<void()> action) {
        if (!engine::World::Exists()) return;
        DesktopStandIn::Get().RunLater(seconds, [alive = alive_, action = std::move(action)] {
            if (*alive) action();
        });
    }
    // A copy runs, so a callback that disposes or replaces this ad cannot pull the code from under
    // itself; after a dispose nothing more is called.
    void Call(const std::function<void()>& callback) {
        if (!*alive_ || !callback) return;
        std::function<void()> run = callback;
        run();
    }

    ads::AdKind kind_;
    std::string placementId_;
    std::shared_ptr<bool> alive_;
    bool loading_ = false;
    bool loaded_ = false;
};

}  // namespace

std::unique_ptr<ads::Ad> DesktopAds::Create(ads::AdKind kind, const std::string& placementId,
                                            const std::optional<ads::RewardData>&) {
    return std::make_unique<DesktopAd>(kind, placementId);
}

bool DesktopAds::AnyShowing() const {
    return engine::World::Exists() && PlaceholderVideo::Showing();
}

}  // namespace desktop
