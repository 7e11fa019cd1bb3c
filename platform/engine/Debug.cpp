/*
 * Turns each log call into a condition text, an optional stack trace and a type, and sends them
 * through Dispatch to the console and then to the application's log events. Errors, exceptions and
 * failed assertions capture the trace in the public method, because the number of skipped frames
 * counts on that call depth. Two process-wide atomic switches control all logging and the console
 * alone, while a per-thread depth keeps messages logged by handlers away from the events.
 */
#include "platform/engine/Debug.h"

#include "platform/engine/Application.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include <cxxabi.h>
#include <execinfo.h>

namespace engine {

namespace {

std::atomic<bool> g_logEnabled{true};
std::atomic<bool> g_consoleEnabled{true};
// Held for one whole message, so lines and traces from different threads do not mix.
std::mutex g_consoleMutex;

// Messages logged by a log handler are written to the console only, so a handler that logs cannot recurse.
thread_local int t_dispatchDepth = 0;

// The demangler allocates its result with malloc, hence the free deleter. A name it cannot
// demangle is returned as it came.
std::string Demangle(const char* name)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

// backtrace_symbols gives "module(symbol+0x1f) [0x...]"; the symbol part is demangled when present.
std::string DescribeFrame(const char* symbol)
{
    std::string text(symbol);
    // For "game(_Z3foov+0x1f) [0x10]" open is 4, plus is 12 and close is 17, so the name is the 7
    // characters "_Z3foov" and the result is "foo() in game".
    auto open = text.find('(');
    auto plus = text.find('+', open == std::string::npos ? 0 : open);
    auto close = text.find(')', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos)
        return text;
    std::size_t nameEnd = plus != std::string::npos && plus < close ? plus : close;
    // Nothing stands between the bracket and the offset, as in "game(+0x1f)", so there is no name
    // to demangle and the text stays whole.
    if (nameEnd == open + 1)
        return text;
    std::string name = text.substr(open + 1, nameEnd - open - 1);
    return Demangle(name.c_str()) + " in " + text.substr(0, open);
}

void WriteConsole(LogType type, const std::string& message, const std::string& stackTrace)
{
    // A relaxed load is enough, since the flag does not publish any other data.
    if (!g_consoleEnabled.load(std::memory_order_relaxed))
        return;
    std::string text;
    if (type != LogType::Log)
        text.append(ToString(type)).append(": ");
    text.append(message).push_back('\n');
    if (!stackTrace.empty()) {
        text.append(stackTrace);
        if (stackTrace.back() != '\n')
            text.push_back('\n');
    }
    std::lock_guard lock(g_consoleMutex);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void Dispatch(LogType type, std::string_view message, std::string_view stackTrace)
{
    if (!g_logEnabled.load(std::memory_order_relaxed))
        return;
    const std::string condition(message);
    const std::string trace(stackTrace);
    WriteConsole(type, condition, trace);
    // The depth belongs to the thread, so messages from other threads still reach the handlers
    // while one runs here.
    if (t_dispatchDepth > 0)
        return;

    // The destructor lowers the depth on every way out; a depth left raised would cut this thread
    // off from the events for good.
    struct DepthGuard
    {
        DepthGuard() { ++t_dispatchDepth; }
        ~DepthGuard() { --t_dispatchDepth; }
    } guard;
    // A failing handler must not turn a log call into a failure of the caller; it is reported on the console.
    auto raise = [&](auto& event, const char* name) {
        try {
            event.Invoke(condition, trace, type);
        } catch (const std::exception& e) {
            WriteConsole(LogType::Exception, std::string("A ") + name + " handler failed: " + e.what(), {});
        } catch (...) {
            WriteConsole(LogType::Exception, std::string("A ") + name + " handler failed", {});
        }
    };
    raise(Application::logMessageReceivedThreaded(), "threaded log");
    if (Application::IsMainThread())
        raise(Application::logMessageReceived(), "log");
}

std::string ExceptionCondition(const std::exception& exception)
{
    // std::exception is polymorphic, so typeid names the thrown class: a std::runtime_error
    // holding "x" gives "std::runtime_error: x" even through the base reference.
    return Demangle(typeid(exception).name()) + ": " + exception.what();
}

// Frames of Debug itself between the public entry point and StackTraceAt.
constexpr int kOwnFrames = 1;

// Must stay a real call, because the skip count takes frame 0 to be this function. With skipFrames
// 1, frame 1 is the public Debug method and the trace starts at frame 2, its caller. Stacks deeper
// than 64 frames are cut off at the outer end.
[[gnu::noinline]] std::string StackTraceAt(int skipFrames)
{
    void* frames[64];
    int count = backtrace(frames, 64);
    // The array and its strings are one malloc block, so a single free releases both.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string text;
    if (!symbols)
        return text;
    // Frame 0 is this function.
    for (int i = 1 + skipFrames; i < count; ++i)
        text.append("  at ").append(DescribeFrame(symbols.get()[i])).push_back('\n');
    return text;
}

} // namespace

void Debug::Log(std::string_view message)
{
    Dispatch(LogType::Log, message, {});
}

void Debug::LogWarning(std::string_view message)
{
    Dispatch(LogType::Warning, message, {});
}

void Debug::LogError(std::string_view message)
{
    // Dispatch checks the switch as well; testing it here saves capturing a stack that would be
    // thrown away.
    if (!IsLogEnabled())
        return;
    Dispatch(LogType::Error, message, StackTraceAt(kOwnFrames));
}

void Debug::LogException(const std::exception& exception)
{
    if (!IsLogEnabled())
        return;
    Dispatch(LogType::Exception, ExceptionCondition(exception), StackTraceAt(kOwnFrames));
}

void Debug::LogException(std::exception_ptr exception)
{
    // Rethrowing a null exception_ptr is undefined, so it is turned away first.
    if (!IsLogEnabled() || !exception)
        return;
    std::string condition;
    try {
        // Rethrowing is how the held exception's type and text are reached. The trace added below
        // shows where it was logged, not where it was thrown.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        condition = ExceptionCondition(e);
    } catch (...) {
        condition = "Unknown exception";
    }
    Dispatch(LogType::Exception, condition, StackTraceAt(kOwnFrames));
}

void Debug::Assert(bool condition, std::string_view message)
{
    if (condition || !IsLogEnabled())
        return;
    Dispatch(LogType::Assert, message, StackTraceAt(kOwnFrames));
}

void Debug::SetLogEnabled(bool enabled) noexcept
{
    g_logEnabled.store(enabled);
}

bool Debug::IsLogEnabled() noexcept
{
    return g_logEnabled.load(std::memory_order_relaxed);
}

void Debug::SetConsoleEnabled(bool enabled) noexcept
{
    g_consoleEnabled.store(enabled);
}

bool Debug::IsConsoleEnabled() noexcept
{
    return g_consoleEnabled.load(std::memory_order_relaxed);
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace)
{
    Dispatch(type, message, stackTrace);
}

std::string Debug::StackTrace(int skipFrames)
{
    // A negative count is treated as 0. With skipFrames 2 the sum is 3 and the trace starts at
    // frame 4, two frames beyond the caller.
    return StackTraceAt(kOwnFrames + (skipFrames > 0 ? skipFrames : 0));
}

} // namespace engine
