/*
 * Declares the abstract class through which game code reaches the platform without knowing which
 * implementation answers. Callers get it from Reg::PlatformAPI, which returns AndroidAPI or an
 * instance set by a test. The operations are pure virtual, so a new one must be defined in each
 * implementation before that class can be created. Fallback values are chosen by the
 * implementation, not here.
 */
#pragma once
// Everything the game asks of the phone (store, analytics, notifications, remote configuration)
// goes through this one interface; the registry holds its single instance. No operation reports an
// error: when the platform layer is not reachable each one returns its fallback. Texts that the
// platform may leave null are std::optional. Operations in declaration order.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/PlatformValue.h"

using OptionalText = std::optional<std::string>;

class IPlatformAPI {
  public:
    virtual ~IPlatformAPI() = default;

    // Returns no status; with AndroidAPI a partial failure shows only in the log and in the
    // fallbacks that follow.
    virtual void Initialize() = 0;
    virtual void HidePlatformSplash() = 0;
    virtual OptionalText GetHttpHeader() = 0;
    virtual OptionalText GetReferKeyword() = 0;
    // AndroidAPI falls back to the engine's own version text here, not to nullopt.
    virtual OptionalText GetVersionName() = 0;
    virtual void ShowToast(const std::string& message) = 0;
    virtual void PerformHapticFeedback() = 0;
    virtual OptionalText GetSkuPrice(const std::string& sku) = 0;
    virtual void MakePurchase(const std::string& sku) = 0;
    virtual bool IsAdFreeUser() = 0;
    virtual OptionalText GetViewConfig(int32_t viewId) = 0;
    virtual void ShareGame() = 0;
    virtual void ContactUs() = 0;
    virtual void RateUs() = 0;
    virtual bool IsAppInstalled(const std::string& appStoreId) = 0;
    virtual bool OpenInMarket(const std::string& appStoreId) = 0;
    virtual OptionalText GetLaunchUrlString() = 0;
    // AndroidAPI ignores force and makes no Java call for this.
    virtual OptionalText GetConfigString(bool force) = 0;
    virtual void PrintLog(const std::string& msg) = 0;
    virtual void SyncTime() = 0;
    virtual void ShowFAQ() = 0;
    virtual OptionalText eud(const std::string& str) = 0;
    virtual OptionalText eudd(const std::string& str) = 0;
    // Numbers convert implicitly through PlatformValue: an action of 120 arrives as "120" and a
    // label of 4.99 as "4.99". An int64_t does not compile, since it converts equally well to
    // int32_t, float and double.
    virtual void ReportEvent(const std::string& category, const PlatformValue& action,
                             const PlatformValue& label) = 0;
    virtual void ReportRealTimeEvent(const std::string& category, const PlatformValue& action,
                                     const std::string& label) = 0;
    virtual bool IsUserBehaviorLogEnable() = 0;
    virtual void ReportEventByFireBase(const std::string& eventName, const std::string& paramsJson) = 0;
    virtual void RecordFbAppEvent(const std::string& name) = 0;
    virtual void RecordFbAppEvent(const std::string& name, const std::string& valueToSumString,
                                  const std::string& paramsString) = 0;
    virtual void RecordPurchaseSuccess(const std::string& valueToSumString) = 0;
    virtual bool IsFucEnableByRemoteKey(const std::string& key) = 0;
    // defaultValue is the caller's own fallback, while the numeric operations further down have
    // theirs fixed in AndroidAPI.
    virtual int32_t GetValueByRemoteKey(const std::string& key, int32_t defaultValue) = 0;
    virtual bool IsNotificationOn() = 0;
    virtual void SetIsNotificationOn(bool isOn) = 0;
    virtual bool IsLaunchFromNotification() = 0;
    virtual void RequestNotification() = 0;
    virtual void RecordCurrentStatus(int32_t level, int32_t chest, int32_t chestStat) = 0;
    virtual void RecordMaxPassedLevel(int32_t level) = 0;
    virtual void RecordMissionProgress(int32_t id, int32_t progress, int32_t goal) = 0;
    virtual bool IsFromDailyChallengeNotify() = 0;
    virtual bool IsFromMissionNotify() = 0;
    virtual bool IsFromInstantWakeNotify() = 0;
    virtual void RecordMissionFuncEnable(bool isEnable) = 0;
    virtual bool IsLevelFinish() = 0;
    virtual void RecordLevelFinish(bool isLevelFinish) = 0;
    virtual void UpdateCoinValue(int32_t coin) = 0;
    // Without remote configuration AndroidAPI answers 1 here, 10 for the count and 14400 for the
    // time.
    virtual int32_t GetAdLimitTestType() = 0;
    virtual int32_t GetAdLimitCount() = 0;
    virtual int32_t GetAdLimitTime() = 0;
    virtual int32_t GetIAPGuideTestType() = 0;
    virtual int32_t GetPurchasedGuideTestType() = 0;
    // A plain string, so null is not possible: AndroidAPI turns a missing text into an empty one.
    virtual std::string GetLevelConfig() = 0;
    virtual int32_t GetAdChestTestType() = 0;
    virtual bool IsLevelDiffInterferenceFucEnable() = 0;
    virtual double GetAvgUsedPropRatio() = 0;
    // JSON text in which TestHelper::GetConfig looks up members; empty text is taken there as no
    // configuration.
    virtual std::string GetTestConfig() = 0;
    virtual std::string GetTestGroup() = 0;
    virtual void QureyUserGroup(int32_t level, int32_t error, int32_t hint) = 0;
};
