#pragma once
// The attribution client: starts the attribution SDK and hands its conversion data to the services, links
// the SDK to the MV SDK's user id and the player's A/B group, looks up the player's country, and reports
// the day-1 retention event and one event per completed advert (to the SDK and, as network None, to the
// log server). The conversion data arrives on the SDK's worker thread and is raised on the main thread.
// The start's later steps (after the country lookup) belong to the client and stop with it. Main thread.

#include "platform/tasks/Task.h"
#include "services/PBAClilentImpl.h"
#include "services/PBANetworkSettings.h"

#include <memory>
#include <optional>
#include <string>

namespace Harbinet {

class AppsFlyerCilentImpl final : public PBAClilentImpl
{
public:
    static constexpr const char* TAG = "AppsFlyer";
    static constexpr bool DebugLog = true;
    // The first-open date, "MM/dd/yyyy" (UTC, invariant culture), written once.
    static constexpr const char* kFirstOpenTimeKey = "M_FIRST_OPEN_TIME";
    // 1 once the day-1 retention event was sent.
    static constexpr const char* kD1rrKey = "Af_event_d1rr";
    // Seconds the country lookup may take.
    static constexpr int kCountryTimeOut = 2;

    AppsFlyerCilentImpl();
    ~AppsFlyerCilentImpl() override;
    AppsFlyerCilentImpl(const AppsFlyerCilentImpl&) = delete;
    AppsFlyerCilentImpl& operator=(const AppsFlyerCilentImpl&) = delete;

    // The one client of the process, made on first use (which does not start it); the engine's Reset
    // drops it.
    static AppsFlyerCilentImpl& CreateClient();

    PBANetwork Network() const override { return PBANetwork::Appsflyer; }
    std::string NoSdkMessage() const override { return "AppsFlyer sdk not install!"; }
    bool IsSdkAvail() const override { return true; }
    // The SDK's event, then its copy to the log server (started without waiting).
    void SendEvent(const std::string& name, const EventValues& values) override;

    // Starts the SDK again with the same key, application id and listener and passes the MV user id again
    // (no second A/B handler). Before the start it does nothing but log.
    void Retry();
    // Gives the SDK the MV SDK's customer user id and, once, subscribes the A/B groups' handler; from
    // names the caller in the log lines.
    void InitMorvo(const std::string& from);

    // The country code the lookup gave, or nothing (before it ended, or when it gave none).
    const std::optional<std::string>& cachedConutryInfo() const noexcept { return m_cachedConutryInfo; }
    // "-" and the country code, or "" without one.
    std::string CountrySuffix() const;

    // The country-by-IP service's code for this player: two letters A to Z, or nothing on a failure, a
    // time-out, a reply that is not a JSON object inside a call, or an unusable code.
    [[nodiscard]] static tasks::Task<std::optional<std::string>> RequestConutryInfo();
    // The reply's "iso_code" (the JSON between the first "(" and the last ")", never evaluated), or
    // nothing.
    static std::optional<std::string> ParseCountryReply(const std::string& reply);

protected:
    void InternalInit() override;

private:
    class Listener;

    tasks::Task<void> FinishStart();
    void WriteFirstOpenTime();
    void D1RREvent();

    // The settings as the start read them; Retry uses them again.
    AppsFlyerSettings mAppsFlyerSettings;
    std::shared_ptr<Listener> listner;
    std::optional<std::string> m_cachedConutryInfo;
    bool m_abSubscribed = false;
    tasks::Task<void> m_start;
};

} // namespace Harbinet
