#pragma once
// The base of login clients: Init starts the login once per process, however often the client is fetched,
// when its SDK is available. The login's waits and requests belong to the client and stop with it. Main
// thread.

#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/tasks/Task.h"
#include "services/LoginNetwork.h"

#include <any>
#include <map>
#include <string>

namespace Harbinet {

class LoginClientImpl : public base::Trackable
{
public:
    using LoginValues = std::map<std::string, std::any>;

    ~LoginClientImpl() override = default;

    virtual LoginNetwork Network() const = 0;
    virtual std::string NoSdkMessage() const = 0;
    // Starts Login without waiting when the SDK is available, the client is not initialised and its login has
    // not started before.
    virtual void Init();
    virtual bool IsSdkAvail() const = 0;
    // Raises LoginFailedSucceseCallback.
    virtual void LoginFailed();

    bool IsInitialized() const noexcept { return mIsInitialized; }
    // Whether the login has been started.
    bool IsLoginStarted() const noexcept { return m_loginStarted; }

    bool isLogined = false;

    // Declared for the clients' users; nothing raises it.
    base::Event<const LoginValues&> LoginCallback;
    // The login failed.
    base::Event<> LoginFailedSucceseCallback;

protected:
    // The client's login; Init runs it at most once per process.
    [[nodiscard]] virtual tasks::Task<void> Login() = 0;

    // Never raised: a client starts its login once, whatever this says.
    bool mIsInitialized = false;

private:
    bool m_loginStarted = false;
};

} // namespace Harbinet
