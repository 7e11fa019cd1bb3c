#pragma once
// The login module: a component on the services' root object. The first instance becomes Instance (a later
// one removes itself); when it wakes it fetches every login network's client once, which makes it and starts
// its login. The accessors work before the component wakes. Main thread.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "services/LoginNetwork.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace Harbinet {

class CustomAppsFlyerClientImpl;
class FacebookClientImpl;
class LoginClientImpl;

class Login final : public engine::MonoBehaviour
{
public:
    Login() = default;

    static engine::Ref<Login> Instance();

    // The backend client, made on first use and started (once per process).
    static CustomAppsFlyerClientImpl& CustomAppsFlyerClient();
    // The social client, made on first use and started (once per process).
    static FacebookClientImpl& FacebookClient();
    // The network's client, as the accessors above. Throws InvalidOperationException "No client implemented
    // for the network:<name>" for a network without one.
    static LoginClientImpl& GetLoginClient(LoginNetwork network);

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Harbinet
