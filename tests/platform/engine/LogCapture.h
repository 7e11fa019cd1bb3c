#pragma once
// Records every message that reaches Application's log events while it lives, silencing the console.

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

struct LoggedMessage
{
    std::string condition;
    std::string stackTrace;
    LogType type;
    bool threaded;          // came through logMessageReceivedThreaded
    std::thread::id thread; // where the handler ran
};

class LogCapture
{
public:
    LogCapture() : m_console(Debug::IsConsoleEnabled())
    {
        Debug::SetConsoleEnabled(false);
        Application::logMessageReceived().Subscribe(Handler(false));
        Application::logMessageReceivedThreaded().Subscribe(Handler(true));
    }
    ~LogCapture()
    {
        Application::logMessageReceived().Unsubscribe(Handler(false));
        Application::logMessageReceivedThreaded().Unsubscribe(Handler(true));
        Debug::SetConsoleEnabled(m_console);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LoggedMessage> Messages() const
    {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }
    // Messages of the main-thread event (or of the threaded one) of the given type.
    std::vector<LoggedMessage> Of(LogType type, bool threaded = false) const
    {
        std::vector<LoggedMessage> found;
        for (const auto& message : Messages()) {
            if (message.type == type && message.threaded == threaded)
                found.push_back(message);
        }
        return found;
    }

private:
    base::Action<const std::string&, const std::string&, LogType> Handler(bool threaded)
    {
        // Keyed by a distinct address per event, so that Unsubscribe finds the same handler again.
        const void* key = threaded ? static_cast<const void*>(&m_messages) : static_cast<const void*>(&m_mutex);
        return base::Action<const std::string&, const std::string&, LogType>::WithKey(
            key, [this, threaded](const std::string& condition, const std::string& stackTrace, LogType type) {
                std::lock_guard lock(m_mutex);
                m_messages.push_back({condition, stackTrace, type, threaded, std::this_thread::get_id()});
            });
    }

    bool m_console;
    mutable std::mutex m_mutex;
    std::vector<LoggedMessage> m_messages;
};

} // namespace engine::test
