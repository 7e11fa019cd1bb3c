/*
 * Records the calls made to the SDK and plays the part of its conversion callback. initSDK stores
 * the listener in the main thread's State; startSDK reads the outcome from the settings and posts
 * a Delivery with a due time to the Worker, whose thread waits and then calls the listener. A
 * start without an earlier initSDK listener, or with the outcome None, delivers nothing. Shutdown
 * ends the thread, and a later start can bring it up again.
 */
#include "platform/sdk/AppsFlyer.h"

#include "platform/engine/Application.h"
#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/InstallationId.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/SdkSettings.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace sdk {

namespace {

constexpr const char* kSdk = "AppsFlyer";

using Clock = std::chrono::steady_clock;

// A snapshot taken at the start: it holds its own listener and text, so a later initSDK or change
// of settings does not alter a delivery already queued.
struct Delivery
{
    Clock::time_point due;
    std::shared_ptr<IConversionListener> listener;
    ConversionOutcome outcome;
    std::string text;
};

// The SDK's worker: delivers conversions in the order of the starts that asked for them.
class Worker
{
public:
    // Destroying a std::thread that is still joinable would terminate the program.
    ~Worker() { Join(); }

    void Post(Delivery delivery)
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(delivery));
        // The thread is not joinable before the first post and after a Join. The flag must be
        // cleared before a new thread starts, or Run would return at once.
        if (!m_thread.joinable()) {
            m_stopping = false;
            m_thread = std::thread([this] { Run(); });
        }
        m_wake.notify_all();
    }

    void Join()
    {
        {
            // Setting the flag under the mutex keeps the worker from missing the wake-up between
            // its check and its wait.
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_queue.clear();
            m_wake.notify_all();
        }
        // The lock is released by now, because Run needs it to see the flag and return. A listener
        // must not get here from its callback, since a thread cannot join itself.
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

    std::atomic<int32_t> delivered{0};

private:
    void Run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stopping) {
            if (m_queue.empty()) {
                m_wake.wait(lock);
                continue;
            }
            // Copied because the queue may be cleared while the wait has the lock released. Only
            // the front is looked at: if the first is due in 5 seconds and the next in 1, the next
            // still waits for the first.
            const Clock::time_point due = m_queue.front().due;
            if (Clock::now() < due) {
                m_wake.wait_until(lock, due);
                // Goes back to the top after each wake-up, since the cause may be a stop, a new
                // post or nothing at all.
                continue;
            }
            Delivery delivery = std::move(m_queue.front());
            m_queue.pop_front();
            // The listener runs without the lock, so Post is not held up by a slow callback. Join
            // still waits for that callback to end.
            lock.unlock();
            if (delivery.listener) {
                if (delivery.outcome == ConversionOutcome::Success) {
                    delivery.listener->onConversionDataSuccess(delivery.text);
                } else {
                    delivery.listener->onConversionDataFail(delivery.text);
                }
                ++delivered;
            }
            lock.lock();
        }
    }

    // Guards m_queue and m_stopping, which the posting thread and the worker share.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Delivery> m_queue;
    std::thread m_thread;
    bool m_stopping = false;
};

struct State
{
    std::string devKey;
    std::string appId;
    std::shared_ptr<IConversionListener> listener;
    int32_t inits = 0;
    int32_t starts = 0;
};

Worker& TheWorker()
{
    static Worker worker;
    return worker;
}

State& TheState()
{
    static State state;
    // The comma expression runs AddReset for its effect and yields true; being a static
    // initialiser, it registers the reset once, at the first use of the state.
    static const bool registered = (SdkDispatcher::Instance().AddReset([] { AppsFlyer::Reset(); }), true);
    (void)registered;
    return state;
}

void Record(const char* call, nlohmann::ordered_json args, bool toFile)
{
    AnalyticsLog::Instance().Append(kSdk, call, std::move(args), toFile);
}

} // namespace

void AppsFlyer::initSDK(const std::string& devKey, const std::string& appId,
                        std::shared_ptr<IConversionListener> listener)
{
    State& state = TheState();
    state.devKey = devKey;
    state.appId = appId;
    state.listener = std::move(listener);
    ++state.inits;
    // The parameter has been moved from, so the stored listener is the one to test.
    Record("initSDK", {{"appId", appId}, {"listener", state.listener != nullptr}}, false);
}

void AppsFlyer::startSDK()
{
    State& state = TheState();
    ++state.starts;
    Record("startSDK", nlohmann::ordered_json::object(), false);
    const SdkOptions& settings = SdkSettings::Current();
    const ConversionOutcome outcome = settings.conversionOutcome();
    // The start has been counted and recorded by now, even if nothing is to be delivered.
    if (outcome == ConversionOutcome::None || !state.listener) {
        return;
    }
    // The worker must not outlive the program's quitting: the listener belongs to the services.
    engine::Application::quitting().Unsubscribe(&AppsFlyer::Shutdown);
    // Removing the handler first keeps repeated starts from adding it again.
    engine::Application::quitting().Subscribe(&AppsFlyer::Shutdown);
    // A delay of zero or less makes the delivery due at once; 1.5 becomes 1500 milliseconds in the
    // clock's own units.
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(settings.mConversionDelay > 0.0f ? settings.mConversionDelay : 0.0f));
    TheWorker().Post({Clock::now() + delay, state.listener, outcome,
                      outcome == ConversionOutcome::Success ? settings.mConversionData : settings.mConversionError});
}

void AppsFlyer::setCustomerUserId(const std::string& id)
{
    Record("setCustomerUserId", {{"id", id}}, false);
}

void AppsFlyer::setAdditionalData(const SdkParams& data)
{
    Record("setAdditionalData", {{"data", ToJson(data)}}, false);
}

void AppsFlyer::sendEvent(const std::string& eventName, const SdkParams& eventValues)
{
    Record("sendEvent", {{"eventName", eventName}, {"eventValues", ToJson(eventValues)}}, true);
}

std::string AppsFlyer::getAppsFlyerId()
{
    return InstallationId::Get("AppsFlyerId");
}

const std::string& AppsFlyer::DevKey()
{
    return TheState().devKey;
}

const std::string& AppsFlyer::AppId()
{
    return TheState().appId;
}

int32_t AppsFlyer::InitCount()
{
    return TheState().inits;
}

int32_t AppsFlyer::StartCount()
{
    return TheState().starts;
}

int32_t AppsFlyer::DeliveredCount()
{
    return TheWorker().delivered.load();
}

void AppsFlyer::Shutdown()
{
    TheWorker().Join();
}

void AppsFlyer::Reset()
{
    // The worker is joined first, so no callback still running can raise the count after it is set
    // to zero.
    Shutdown();
    TheWorker().delivered = 0;
    TheState() = State{};
}

} // namespace sdk
