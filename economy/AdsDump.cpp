/*
 * Gathers the ad state into one JSON object without creating anything: the null checks make a
 * scene object or placement that does not exist count as not loaded.
 */
#include "economy/AdsDump.h"

#include "economy/AppRewardAd.h"
#include "economy/FBAds.h"
#include "economy/RewardedVideoAdScene.h"
#include "platform/AdSdk.h"

nlohmann::json AdsDump() {
    const RewardedVideoAdScene* video = RewardedVideoAdScene::Instance();
    const FBAds* wrapper = FBAds::Instance();
    return {
        {"rewardedVideo", video && video->isLoaded},
        {"interstitial", wrapper && wrapper->isInterstitialLoaded},
        {"coinsVideo", AppRewardAd::AddCoins && AppRewardAd::AddCoins->IsLoaded()},
        {"backLifeVideo", AppRewardAd::BackLife && AppRewardAd::BackLife->IsLoaded()},
        {"showing", ads::AdSdk::AnyShowing()},
    };
}
