/*
 * Collects log lines from any thread and draws them as a filtered list with the selected line's
 * details below. HandleLog and Report both end in Append, which classifies the message, then
 * counts and stores it under m_mutex. OnDraw copies the lines, counters and selection under that
 * lock and draws from the copy. The selection is an index into the whole list; it stays valid
 * because lines are only appended until Clear empties the list and resets the index. The filters
 * and scroll positions need no lock, as only OnDraw touches them.
 */
#include "vantel/ui/Development/DebuggerConsole.h"

#include "platform/base/Culture.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/ui/imgui/ImmediateGui.h"
#include "vantel/ui/Development/DebuggerComponent.h"

namespace QX::Vantel::Development {

namespace {

using ui::ImmediateGui;

// Indexed by kind, in the same order as the Kind enum, the counters and the filters; a change to
// one must be made in all.
constexpr const char* kTypeNames[] = {"Info", "Warning", "Error", "Fatal"};
constexpr float kListShare = 0.7f;
constexpr float kDetailShare = 0.3f;

// Exceptions count as errors and asserts as fatal. Any value not listed falls through to 0, which
// is Info.
int KindOf(engine::LogType type)
{
    switch (type) {
    case engine::LogType::Error:
    case engine::LogType::Exception:
        return 2;
    case engine::LogType::Assert:
        return 3;
    case engine::LogType::Warning:
        return 1;
    case engine::LogType::Log:
        break;
    }
    return 0;
}

// The reverse of kTypeNames; an unknown name counts as Info.
int KindNamed(const std::string& type)
{
    for (int kind = 0; kind < 4; ++kind) {
        if (type == kTypeNames[kind]) {
            return kind;
        }
    }
    return 0;
}

engine::Color ColourOf(int kind)
{
    switch (kind) {
    case 3:
    case 2:
        return engine::Color::red();
    case 1:
        return engine::Color::yellow();
    default:
        return engine::Color::white();
    }
}

} // namespace

// Ends the subscription before the object goes, since the handler holds a pointer to it. After an
// earlier OnDispose this does nothing.
DebuggerConsole::~DebuggerConsole()
{
    OnDispose();
}

void DebuggerConsole::OnInit()
{
    // AllowDebugging is read only here, so a later change waits for the next OnInit.
    engine::Debug::SetLogEnabled(AllowDebugging);
    // Keeps a repeated OnInit from subscribing the handler twice.
    if (!m_subscribed) {
        engine::Application::logMessageReceivedThreaded().Subscribe(
            engine::Application::ThreadedLogHandlerEvent::Handler(this, &DebuggerConsole::HandleLog));
        m_subscribed = true;
    }
}

void DebuggerConsole::OnDispose()
{
    if (m_subscribed) {
        // No handle is stored, so the handler is rebuilt from the same object and method as in
        // OnInit.
        engine::Application::logMessageReceivedThreaded().Unsubscribe(
            engine::Application::ThreadedLogHandlerEvent::Handler(this, &DebuggerConsole::HandleLog));
        m_subscribed = false;
    }
}

void DebuggerConsole::HandleLog(const std::string& condition, const std::string& stackTrace, engine::LogType type)
{
    Append(condition, stackTrace, type, true);
}

void DebuggerConsole::Report(const std::string& message, const std::string& stackTrace, engine::LogType type)
{
    Append(message, stackTrace, type, false);
}

void DebuggerConsole::Append(const std::string& message, const std::string& stackTrace, engine::LogType type,
                             bool recolour)
{
    const int kind = KindOf(type);
    // Built before the lock is taken, so formatting the time and copying the texts do not hold up
    // other threads.
    LogData line{base::DateTime::Now().ToString("HH:mm:ss", base::Culture::Invariant()), kTypeNames[kind], message,
                 stackTrace};
    std::lock_guard lock(m_mutex);
    ++m_counts[kind];
    m_logs.push_back(std::move(line));
    // A reported line is still counted. After a reported error the colour stays as it was, but the
    // next message through HandleLog, even an Info one, finds the error count above 0 and turns it
    // red.
    if (!recolour) {
        return;
    }
    // Under the lock, so that a Clear on the main thread and a message on another thread leave the colour
    // in the order they took the lock.
    if (m_counts[kError] > 0) {
        DebuggerComponent::SetContentColor(engine::Color::red());
    } else if (m_counts[kWarning] > 0) {
        DebuggerComponent::SetContentColor(engine::Color::yellow());
    }
}

// Takes the lock itself, and the mutex is not recursive, so the caller must not hold it.
void DebuggerConsole::Clear()
{
    std::lock_guard lock(m_mutex);
    m_logs.clear();
    m_counts = {};
    m_currentLogIndex = -1;
    DebuggerComponent::SetContentColor(engine::Color::white());
}

std::vector<DebuggerConsole::LogData> DebuggerConsole::Lines() const
{
    std::lock_guard lock(m_mutex);
    return m_logs;
}

std::array<int32_t, 4> DebuggerConsole::Counters() const
{
    std::lock_guard lock(m_mutex);
    return m_counts;
}

int DebuggerConsole::currentLogIndex() const
{
    std::lock_guard lock(m_mutex);
    return m_currentLogIndex;
}

void DebuggerConsole::OnDraw()
{
    std::vector<LogData> logs;
    std::array<int32_t, 4> counts{};
    int selected = -1;
    {
        std::lock_guard lock(m_mutex);
        logs = m_logs;
        counts = m_counts;
        selected = m_currentLogIndex;
    }

    ImmediateGui::BeginHorizontal();
    ImmediateGui::SetContentColor(engine::Color::white());
    if (ImmediateGui::Button("Clear")) {
        Clear();
        // The copies are emptied too, or the rest of this pass would still draw the old lines.
        logs.clear();
        counts = {};
        selected = -1;
    }
    for (int kind = kInfo; kind <= kFatal; ++kind) {
        ImmediateGui::SetContentColor(m_show[kind] ? engine::Color::white() : engine::Color::grey());
        m_show[kind] = ImmediateGui::Toggle(m_show[kind],
                                            std::string(kTypeNames[kind]) + " [" + std::to_string(counts[kind]) + "]");
    }
    ImmediateGui::EndHorizontal();

    // The list gets 0.7 of the screen height and the details 0.3: at 1000 that is 700 and 300.
    const float screenHeight = static_cast<float>(engine::Screen::height());
    m_listScroll = ImmediateGui::BeginScrollView(m_listScroll, 0.0f, screenHeight * kListShare);
    for (int i = 0; i < static_cast<int>(logs.size()); ++i) {
        const LogData& line = logs[i];
        const int kind = KindNamed(line.type);
        if (!m_show[kind]) {
            // Hidden lines are skipped without renumbering, so i remains the line's index in
            // m_logs whatever the filters show.
            continue;
        }
        ImmediateGui::SetContentColor(ColourOf(kind));
        const std::string text = "[" + line.type + "] [" + line.time + "] " + line.message;
        // The second test skips the line already selected, which saves a lock on each pass.
        // Clicking that line again does not deselect it.
        if (ImmediateGui::Toggle(selected == i, text) && selected != i) {
            selected = i;
            std::lock_guard lock(m_mutex);
            m_currentLogIndex = i;
        }
    }
    ImmediateGui::EndScrollView();

    ImmediateGui::SetContentColor(engine::Color::white());
    m_detailScroll = ImmediateGui::BeginScrollView(m_detailScroll, 0.0f, screenHeight * kDetailShare);
    // Selected is -1 when nothing is chosen. A chosen line keeps its details on show even while
    // its kind is filtered out of the list.
    if (selected >= 0 && selected < static_cast<int>(logs.size())) {
        ImmediateGui::Label(logs[selected].message + "\r\n\r\n" + logs[selected].stackTrace);
    }
    ImmediateGui::EndScrollView();
}

} // namespace QX::Vantel::Development
