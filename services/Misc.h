#pragma once
// The miscellaneous module: starts the crash-report clients and the A/B client when it wakes, in that order.
// The first component becomes Instance; a later one removes itself, and both start the clients (each starts
// once per process). A client that fails to start is logged and the next one still starts.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class TypeRegistry;
} // namespace engine

namespace Harbinet {

class BuglyClientImpl;
class BugsnagClientImpl;
class CustomABTestingClientImpl;
class MiscClientImpl;

class Misc final : public engine::MonoBehaviour
{
public:
    Misc() = default;

    static engine::Ref<Misc> Instance();
    // The clients, made on first use (which does not start them) and kept for the process.
    static BuglyClientImpl& BuglyClient();
    static BugsnagClientImpl& BugsnagClient();
    static CustomABTestingClientImpl& CustomABTestingClient();

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void InitClient(MiscClientImpl& client, const char* name);
};

} // namespace Harbinet
