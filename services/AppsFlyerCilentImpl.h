#pragma once
// The attribution client: starts the attribution SDK and hands its conversion data to the services.

#include "services/PBAClilentImpl.h"

namespace Harbinet {

class AppsFlyerCilentImpl final : public PBAClilentImpl
{
public:
    static constexpr const char* TAG = "AppsFlyer";

    // The one client of the process, made on first use (which does not start it).
    static AppsFlyerCilentImpl& CreateClient();

    PBANetwork Network() const override { return PBANetwork::Appsflyer; }
    std::string NoSdkMessage() const override { return "AppsFlyer sdk not install!"; }
    bool IsSdkAvail() const override { return true; }
    void SendEvent(const std::string& name, const EventValues& values) override;

    // Starts the SDK again with the same key, application id and listener.
    void Retry();

protected:
    void InternalInit() override;
};

} // namespace Harbinet
