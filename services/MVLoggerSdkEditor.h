/*
 * Lets code that uses the logger run without Java. Values given to the setters stay in plain
 * fields, where the getters can read them back, and none of them alters or silences the log lines.
 * The facade reaches the object through a Ref and looks it up again on each call.
 */
#pragma once
// The MV SDK on the desktop, a scene component kept across scene loads (the facade sends to it once given it):
// the setters keep their values, and each logging operation writes one engine log line
// "[MVLogger] EventService <text>". Main thread.

#include "platform/engine/MonoBehaviour.h"
#include "services/IMVLoggerSdk.h"

namespace engine {
// A forward declaration is enough, since RegisterType takes the registry by reference.
class TypeRegistry;
} // namespace engine

namespace MVLogger {

// Being both a scene component and an IMVLoggerSdk, it is given to the facade by the overload that
// takes a Ref. The overload taking a unique_ptr would make the facade delete an object that
// belongs to the scene.
class MVLoggerSdkEditor final : public engine::MonoBehaviour, public IMVLoggerSdk
{
public:
    MVLoggerSdkEditor() = default;

    // Answers "".
    std::string GetCustomerUserId() override { return {}; }
    void InitializedSdk() override {}
    // Runs the callback at once.
    void InitializedSdk(std::function<void()> callback) override;
    // The provider name is dropped, as no mediation takes place here.
    void SetAdMediation(const std::string&) override {}
    void SetVerboseLogging(bool enabled) override { m_IsVerboseLogging = enabled; }
    // Kept for IsDebugMode only; the log lines are written in either state.
    void SetIsDebugMode(bool enabled) override { m_IsDebugMode = enabled; }
    void SetBaseUrlString(const std::string& url) override { m_BaseUrlString = url; }
    void SetUserId(const std::string& userId) override { m_UserId = userId; }
    void SetUserGroup(const std::string& group) override { m_UserGroup = group; }
    void SetAppsflyerDeviceId(const std::string& id) override { m_AppsflyerDeviceId = id; }
    void SetAdjustDeviceId(const std::string& id) override { m_AdjustDeviceId = id; }
    void SetIDFA(const std::string&) override {}
    void SetUserRegisterTime(int64_t time) override { m_UserRegisterTime = time; }
    void SetUserRegisterVersion(const std::string& version) override { m_UserRegisterVersion = version; }
    void LogEvent(const std::string& eventName, const EventValues& parameters) override;
    void LogPurchase(const std::string& eventName, const EventValues& parameters) override;
    // adFormat is the number of a LoggerAdFormat; it is cast back so that the log shows the name,
    // or the digits if no enumerator matches.
    void LogAdImpression(int32_t adFormat, const std::string& adUnitId, const std::string& platform,
                         const std::string& placementId, double revenue, const std::string& currencyCode) override;
    void LogAdClick(int32_t adFormat, const std::string& adUnitId, const std::string& platform,
                    const std::string& placementId, double revenue, const std::string& currencyCode) override;
    void Flush() override;

    // Empty whatever SetIDFA was given, since that setter keeps nothing.
    std::string GetIDFA() const { return {}; }
    bool IsDebugMode() const noexcept { return m_IsDebugMode; }
    bool IsVerboseLogging() const noexcept { return m_IsVerboseLogging; }
    // This and the string getters below return a reference to the field, so a later setter call
    // changes what the caller sees; copy the string to keep the old value.
    const std::string& GetBaseUrlString() const noexcept { return m_BaseUrlString; }
    const std::string& GetUserId() const noexcept { return m_UserId; }
    const std::string& GetUserGroup() const noexcept { return m_UserGroup; }
    const std::string& GetAppsflyerDeviceId() const noexcept { return m_AppsflyerDeviceId; }

    // Writes "[MVLogger] <tag> <text>" to the engine log.
    static void UserDebug(const std::string& tag, const std::string& text);

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Awake() override;

private:
    // The strings stay empty until their setters are called.
    std::string m_UserId;
    std::string m_UserGroup;
    std::string m_AppsflyerDeviceId;
    std::string m_AdjustDeviceId;
    bool m_IsVerboseLogging = false;
    std::string m_BaseUrlString;
    bool m_IsDebugMode = false;
    int64_t m_UserRegisterTime = 0;
    std::string m_UserRegisterVersion;
};

} // namespace MVLogger
