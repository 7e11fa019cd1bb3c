#pragma once
// The base of attribution clients: started once by Init when its SDK is available; hands conversion notices
// and its start to the main thread as events. A client that is gone raises nothing of what it queued.

#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/tasks/Task.h"
#include "services/PBANetwork.h"

#include <map>
#include <string>

namespace Harbinet {

class PBAClilentImpl : public base::Trackable
{
public:
    using EventValues = std::map<std::string, std::string>;

    // Seconds from the start to InitEvent.
    static constexpr double kInitEventDelay = 0.1;

    ~PBAClilentImpl() override = default;

    virtual PBANetwork Network() const = 0;
    virtual std::string NoSdkMessage() const = 0;
    // Runs InternalInit once, when the SDK is available and the client has not started.
    virtual void Init();
    virtual bool IsSdkAvail() const = 0;
    virtual void SendEvent(const std::string& name, const EventValues& values) = 0;
    // Raises CategoryChangedEvent(success, data) on the main thread; callable from any thread.
    virtual void OnCategoryChanged(bool success, const std::string& data);
    // Raises InitEvent(this) on the main thread kInitEventDelay seconds later (scaled time).
    virtual void OnInt();

    bool IsInitialized() const noexcept { return mIsInitialized; }

    // A conversion notice: its success flag and the conversion text.
    base::Event<bool, const std::string&> CategoryChangedEvent;
    // The client reported its start.
    base::Event<PBAClilentImpl*> InitEvent;

protected:
    virtual void InternalInit() = 0;

    bool mIsInitialized = false;

private:
    tasks::Task<void> m_initNotice;
};

} // namespace Harbinet
