/*
 * Passes each life-cycle event to the static Java method of the same name. The three handlers
 * share CallAppUtil, which stops a Java exception there, so a failing bridge call costs a log line
 * and does not break the engine's event.
 */
#include "services/AndroidAppLifecycleHandler.h"

#include "platform/engine/Debug.h"
#include "platform/sdk/AndroidClasses.h"
#include "platform/sdk/JavaClass.h"
#include "platform/sdk/JavaException.h"

namespace Harbinet {

namespace {

// Only sdk::JavaException is caught; any other exception reaches the caller.
template <class... Args> void CallAppUtil(const char* method, Args... args)
{
    try {
        sdk::JavaClass(sdk::AndroidClasses::kLifecycleClass).CallStatic(method, args...);
    } catch (const sdk::JavaException& e) {
        engine::Debug::LogError(std::string("[Harbinet] AppUtil.") + method + " failed: " + e.what());
    }
}

} // namespace

void AndroidAppLifecycleHandler::OnApplicationFocus(bool hasFocus)
{
    CallAppUtil("OnApplicationFocus", hasFocus);
}

void AndroidAppLifecycleHandler::OnApplicationPause(bool paused)
{
    CallAppUtil("OnApplicationPause", paused);
}

void AndroidAppLifecycleHandler::OnApplicationQuit()
{
    CallAppUtil("OnApplicationQuit");
}

} // namespace Harbinet
