/*
 * Declares the implementation of IPlatformAPI that Reg::PlatformAPI hands out unless a test has
 * put another in place. Its whole state is a set of Java class handles, filled by Initialize and
 * only read by the operations, so Initialize has to run first for them to reach the Java side. One
 * handle is held in a static member instead of the table, so it outlives any single object and can
 * already be set when a new one is created.
 */
#pragma once
// The platform service on the app's Android layer: each operation is one static call of one of ten
// Android-side classes, made only when that class was resolved by Initialize (and, for remote
// configuration and a few others, only when the game runs on Android). Otherwise the operation
// returns its fallback and does nothing, which is what every other platform gets.
#include <array>
#include <memory>

#include "engine/AndroidInterop.h"
#include "platform/IPlatformAPI.h"

class AndroidAPI : public IPlatformAPI {
  public:
    // May stop early: a class that cannot be made leaves itself and the later ones as they were.
    // The caller gets no result, so IsResolved is the way to find out.
    void Initialize() override;
    void HidePlatformSplash() override;
    OptionalText GetHttpHeader() override;
    OptionalText GetReferKeyword() override;
    OptionalText GetVersionName() override;
    void ShowToast(const std::string& message) override;
    void PerformHapticFeedback() override;
    OptionalText GetSkuPrice(const std::string& sku) override;
    void MakePurchase(const std::string& sku) override;
    bool IsAdFreeUser() override;
    OptionalText GetViewConfig(int32_t viewId) override;
    void ShareGame() override;
    void ContactUs() override;
    void RateUs() override;
    bool IsAppInstalled(const std::string& appStoreId) override;
    bool OpenInMarket(const std::string& appStoreId) override;
    OptionalText GetLaunchUrlString() override;
    OptionalText GetConfigString(bool force) override;
    void PrintLog(const std::string& msg) override;
    void SyncTime() override;
    // Sends nothing, even with the classes resolved; the override is needed because the interface
    // declares the operation pure.
    void ShowFAQ() override {}
    OptionalText eud(const std::string& str) override;
    OptionalText eudd(const std::string& str) override;
    void ReportEvent(const std::string& category, const PlatformValue& action,
                     const PlatformValue& label) override;
    void ReportRealTimeEvent(const std::string& category, const PlatformValue& action,
                             const std::string& label) override;
    bool IsUserBehaviorLogEnable() override;
    void ReportEventByFireBase(const std::string& eventName, const std::string& paramsJson) override;
    void RecordFbAppEvent(const std::string& name) override;
    void RecordFbAppEvent(const std::string& name, const std::string& valueToSumString,
                          const std::string& paramsString) override;
    void RecordPurchaseSuccess(const std::string& valueToSumString) override;
    bool IsFucEnableByRemoteKey(const std::string& key) override;
    int32_t GetValueByRemoteKey(const std::string& key, int32_t defaultValue) override;
    bool IsNotificationOn() override;
    void SetIsNotificationOn(bool isOn) override;
    bool IsLaunchFromNotification() override;
    void RequestNotification() override {}
    void RecordCurrentStatus(int32_t level, int32_t chest, int32_t chestStat) override;
    void RecordMaxPassedLevel(int32_t level) override;
    void RecordMissionProgress(int32_t id, int32_t progress, int32_t goal) override;
    bool IsFromDailyChallengeNotify() override;
    bool IsFromMissionNotify() override;
    bool IsFromInstantWakeNotify() override;
    void RecordMissionFuncEnable(bool isEnable) override;
    bool IsLevelFinish() override;
    void RecordLevelFinish(bool isLevelFinish) override;
    void UpdateCoinValue(int32_t coin) override;
    int32_t GetAdLimitTestType() override;
    int32_t GetAdLimitCount() override;
    int32_t GetAdLimitTime() override;
    int32_t GetIAPGuideTestType() override;
    int32_t GetPurchasedGuideTestType() override;
    std::string GetLevelConfig() override;
    int32_t GetAdChestTestType() override;
    bool IsLevelDiffInterferenceFucEnable() override;
    double GetAvgUsedPropRatio() override;
    std::string GetTestConfig() override;
    std::string GetTestGroup() override;
    void QureyUserGroup(int32_t level, int32_t error, int32_t hint) override;

    // The ten Android-side classes, in the order Initialize resolves them.
    enum class Handle {
        // The number of each enumerator is its index into kShortNames and handles_, so a handle
        // inserted here needs its short name inserted at the same place there.
        activityClass,
        androidUtility,
        analyticsHelperClass,
        firebaseAnalyticsHelperClass,
        userNotificationManagerClass,
        remoteConfigHelper,
        adBridgeClass,
        notificationUtil,
        queryConfigTask,
        // Resolved last, so on a first run a failure of any earlier class leaves it null, and
        // GetTestConfig and GetTestGroup then return empty text.
        testingConfig,
    };
    // Has to equal the number of enumerators: it sizes both arrays and bounds the loop in
    // Initialize.
    static constexpr size_t kHandleCount = 10;
    static const char* ShortClassName(Handle handle);
    bool IsResolved(Handle handle) const;

  private:
    engine::JavaClass* Class(Handle handle) const;
    // Owned by this object. Slot 5, remoteConfigHelper, stays null because that class goes to
    // remoteConfig_, so read handles through Class and not by index.
    std::array<std::unique_ptr<engine::JavaClass>, kHandleCount> handles_;
    // The remote-configuration handle is shared by every instance.
    static inline std::shared_ptr<engine::JavaClass> remoteConfig_;
};
