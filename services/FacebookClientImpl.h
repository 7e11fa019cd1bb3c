#pragma once
// The social client: its login starts the social SDK, with no callbacks. Main thread.

#include "services/LoginClientImpl.h"

namespace Harbinet {

class FacebookNetworkSettings;

class FacebookClientImpl final : public LoginClientImpl
{
public:
    // The one client of the process, made on first use (which does not start it); the engine's Reset drops it.
    static FacebookClientImpl& CreateClient();

    LoginNetwork Network() const override { return LoginNetwork::Facebook; }
    std::string NoSdkMessage() const override { return " Facebook sdk is not avaliable"; }
    bool IsSdkAvail() const override { return true; }

protected:
    [[nodiscard]] tasks::Task<void> Login() override;

private:
    const FacebookNetworkSettings* mFacebookSettings = nullptr;
};

} // namespace Harbinet
