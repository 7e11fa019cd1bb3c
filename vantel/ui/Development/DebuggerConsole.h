#pragma once
// The log console page. It takes every engine log message from whatever thread logs it; the line list and
// the counters are shared with the main thread under one lock, and drawing works on a copy taken under it,
// so a message logged while the page draws never waits for the drawing.

#include "platform/engine/LogType.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "vantel/ui/Development/IDebugger.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::Development {

class DebuggerConsole final : public IDebugger
{
public:
    struct LogData
    {
        // Local time, "HH:mm:ss".
        std::string time;
        // "Info", "Warning", "Error" or "Fatal".
        std::string type;
        std::string message;
        std::string stackTrace;
    };

    DebuggerConsole() = default;
    ~DebuggerConsole() override;

    static void RegisterType(engine::TypeRegistry& registry);

    int order() const override { return 1; }
    std::string Title() const override { return "DebuggerConsole"; }
    // Switches engine logging as AllowDebugging says and takes log messages from every thread.
    void OnInit() override;
    void OnDispose() override;
    void OnDraw() override;

    // One engine log message, from any thread: appends a line; then the frame-rate colour turns yellow once
    // a warning was counted, red once an error was (red wins).
    void HandleLog(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    // A line from the timers' logger, appended the same way without changing the colour.
    void Report(const std::string& message, const std::string& stackTrace, engine::LogType type);
    // Empties the list, zeroes the counters, clears the selection and turns the frame-rate colour white.
    void Clear();

    // Copies, taken under the lock.
    std::vector<LogData> Lines() const;
    // Info, warning, error and fatal lines counted since the last Clear.
    std::array<int32_t, 4> Counters() const;
    int currentLogIndex() const;

    bool AllowDebugging = true;

private:
    enum Kind
    {
        kInfo,
        kWarning,
        kError,
        kFatal
    };

    void Append(const std::string& message, const std::string& stackTrace, engine::LogType type, bool recolour);

    mutable std::mutex m_mutex;
    std::vector<LogData> m_logs;
    std::array<int32_t, 4> m_counts{};
    int m_currentLogIndex = -1;
    std::array<bool, 4> m_show{true, true, true, true};
    engine::Vector2 m_listScroll;
    engine::Vector2 m_detailScroll;
    bool m_subscribed = false;
};

} // namespace QX::Vantel::Development
