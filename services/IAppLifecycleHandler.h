#pragma once
// Where the services package's native side learns of the application's focus, pause and quit.

namespace Harbinet {

class IAppLifecycleHandler
{
public:
    virtual ~IAppLifecycleHandler() = default;

    virtual void OnApplicationFocus(bool hasFocus) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void OnApplicationQuit() = 0;
};

} // namespace Harbinet
