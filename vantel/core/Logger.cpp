/*
 * Tags console messages for the engine log and copies the engine's log messages into a file. Init
 * opens the file, writes the header, publishes the descriptor and then subscribes OnLogMessage and
 * OnQuit; Info, Warning and Error reach the file only through the engine's log event, not
 * directly. OnLogMessage and Report meet in WriteRecord. An s_logFile of -1 means that no file is
 * open. Close undoes Init in reverse order, after which Init can open a new file.
 */
#include "vantel/core/Logger.h"

#include "platform/base/Culture.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/math/Color32.h"
#include "vantel/core/ApplicationManager.h"
#include "vantel/utils/FileUtils.h"
#include "vantel/utils/PathUtils.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace QX::Vantel {

namespace {

constexpr std::string_view kLineEnd = "\n";
// A second start within the same second gets "_1", "_2" ... before the extension; past this many the
// folder is taken to be unusable.
constexpr int kMaxNameSuffix = 1000;

// The open log file. Every access holds s_mutex, so a record, the header and the closing never overlap.
std::mutex s_mutex;
int s_logFile = -1;
std::string s_logFilePath;

std::string Tagged(std::string_view text)
{
    std::string line(Logger::TAG);
    line.append(text);
    return line;
}

std::string LogFolder()
{
    return engine::Application::persistentDataPath() + "/" + std::string(Logger::LogPath);
}

const char* PlatformName(engine::RuntimePlatform platform)
{
    switch (platform) {
    case engine::RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    case engine::RuntimePlatform::WindowsPlayer:
        return "WindowsPlayer";
    case engine::RuntimePlatform::OSXPlayer:
        return "OSXPlayer";
    case engine::RuntimePlatform::Android:
        return "Android";
    case engine::RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    }
    return "Unknown";
}

std::string Separator()
{
    return std::string(117, '-').append(kLineEnd);
}

std::string Header()
{
    // The engine reports no install mode, and an editor run is the only one it can tell apart.
    const char* installMode = engine::Application::isEditor() ? "Editor" : "Unknown";
    std::string header = Separator();
    header.append("Platform:")
        .append(PlatformName(engine::Application::platform()))
        .append("  InstallMode:")
        .append(installMode)
        .append("  EngineVersion:")
        .append(engine::Application::version())
        .append(kLineEnd);
    header.append(Separator());
    return header;
}

// The whole record as one text, so it is written (and reaches the file) in one go.
std::string FormatRecord(engine::LogType type, std::string_view message, std::string_view stackTrace)
{
    // Taken before WriteRecord locks, so records from two threads may land in the file in another
    // order than their stamps.
    const std::string stamp = base::DateTime::Now().ToString("G", base::Culture::Invariant());
    std::string record;
    switch (type) {
    case engine::LogType::Error:
    case engine::LogType::Assert:
    case engine::LogType::Exception:
        record = Separator();
        // The two line ends leave a blank line between the message and the trace.
        record.append(stamp).append("\t").append(message).append("\n").append(kLineEnd);
        record.append(stackTrace);
        // Keeps the closing separator on a line of its own without doubling a newline the trace
        // already has; an empty trace adds nothing.
        if (!stackTrace.empty() && stackTrace.back() != '\n')
            record.append(kLineEnd);
        record.append(Separator());
        break;
    case engine::LogType::Warning:
    case engine::LogType::Log:
        // Warnings and ordinary messages take one line and leave their stack trace out.
        record.append(stamp).append("\t").append(message).append(kLineEnd);
        break;
    }
    return record;
}

// Writes all of text to the file; false when the file refuses it.
bool WriteAll(int file, std::string_view text)
{
    while (!text.empty()) {
        // write may accept only part of the text, so the loop carries on with the rest: 60 of 100
        // bytes written leaves 40 for the next pass.
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0) {
            // A signal interrupted the call before any byte was written, so the same text is tried
            // again.
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void WriteRecord(engine::LogType type, std::string_view message, std::string_view stackTrace) noexcept
{
    try {
        // Formatting happens before the lock, which then covers only the descriptor check and the
        // write. s_mutex is not recursive, so nothing done while holding it may log through this
        // path.
        const std::string record = FormatRecord(type, message, stackTrace);
        std::lock_guard lock(s_mutex);
        if (s_logFile >= 0)
            WriteAll(s_logFile, record);
    } catch (...) {
        // A record that cannot be formatted is dropped: the logger must not fail the code that logged.
    }
}

void OnLogMessage(const std::string& condition, const std::string& stackTrace, engine::LogType type)
{
    WriteRecord(type, condition, stackTrace);
}

void OnQuit()
{
    Logger::Close();
}

// Opens a new file for owner-only reading and writing; -1 (errno set) when it cannot be made.
int OpenNewFile(const std::string& path)
{
    // O_EXCL makes the call fail with EEXIST when the name is taken, which Init relies on to move
    // to the next suffix. O_CLOEXEC keeps the descriptor from programs this process executes.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

} // namespace

void Logger::Info(std::string_view content)
{
    engine::Debug::Log(Tagged(content));
}

void Logger::Warning(std::string_view content)
{
    engine::Debug::LogWarning(Tagged(content));
}

void Logger::Error(std::string_view content)
{
    engine::Debug::LogError(Tagged(content));
}

void Logger::Error(std::string_view message, const std::exception& exception)
{
    Error(base::Format("{0} Exception:{1}", message, exception.what()));
}

void Logger::LogColored(std::string_view message, engine::Color messageColor)
{
    const engine::Color32 color(messageColor);
    // Six hex digits and the terminating null take 7 of the 8 bytes; opaque red gives FF0000.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", static_cast<unsigned>(color.r), static_cast<unsigned>(color.g),
                  static_cast<unsigned>(color.b));
    Info(base::Format("<color=#{0}>{1}</color>", std::string_view(hex), message));
}

void Logger::Init()
{
    // Held from this check until s_logFile is set, so of two simultaneous calls only one opens a
    // file.
    std::unique_lock lock(s_mutex);
    if (s_logFile >= 0)
        return;
    const base::DateTime now = base::DateTime::Now();
    // D2 pads to two digits: month 3 and day 5 at 9:07:03 end the name with 0305#09_07_03, after
    // the year.
    const std::string baseName =
        engine::Application::productName() + "_Android_" + engine::SystemInfo::deviceUniqueIdentifier() +
        base::Format(base::Culture::Invariant(), "_{0}{1:D2}{2:D2}#{3:D2}_{4:D2}_{5:D2}", now.Year(), now.Month(),
                     now.Day(), now.Hour(), now.Minute(), now.Second());
    const std::string folder = LogFolder();
    Utils::FileUtils::CreatPath(folder);

    // An existing file of the same name is an earlier start within the same second: it is kept.
    std::string path;
    int file = -1;
    // Suffix 0 tries the plain name, then _1 to _1000 follow, at most 1001 tries; the loop ends as
    // soon as a file opens.
    for (int suffix = 0; suffix <= kMaxNameSuffix && file < 0; ++suffix) {
        const std::string name = suffix == 0 ? baseName : baseName + "_" + std::to_string(suffix);
        path = Utils::PathUtils::ChildPath(folder, name + std::string(expand));
        file = OpenNewFile(path);
        // Only a taken name is worth another try; other errors, such as a denied permission, end
        // the search at once.
        if (file < 0 && errno != EEXIST)
            break;
    }
    if (file < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot open the log file " + path);
    if (!WriteAll(file, Header())) {
        // Saved first because close may overwrite errno. s_logFile is still -1 here, so a later
        // Init can start afresh.
        const int error = errno;
        ::close(file);
        throw std::system_error(error, std::generic_category(), "Cannot write the log file " + path);
    }
    // Set only after the header is written, so no record can come ahead of it.
    s_logFile = file;
    s_logFilePath = path;
    // Released before subscribing, as Close unsubscribes before locking: OnLogMessage takes the
    // same mutex, so holding it while calling into the event could deadlock if a message is being
    // delivered.
    lock.unlock();

    engine::Application::logMessageReceivedThreaded().Subscribe(&OnLogMessage);
    ApplicationManager::OnQuit().Subscribe(&OnQuit);
}

void Logger::Report(engine::LogType type, std::string_view message, std::string_view stackTrace)
{
    WriteRecord(type, message, stackTrace);
}

std::vector<std::string> Logger::GetLogFileNameList()
{
    const std::string folder = LogFolder();
    Utils::FileUtils::CreatPath(folder);
    std::vector<std::string> names;
    std::error_code error;
    // With the error_code overload, a folder that cannot be opened gives an end iterator, and the
    // list comes back empty. Names come in directory order, which is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The size must exceed the extension's, so a file named just ".txt" is left out, while
        // "run_1.txt" is listed as "run_1".
        if (name.size() > expand.size() && name.ends_with(expand) && entry.is_regular_file(error))
            names.push_back(name.substr(0, name.size() - expand.size()));
    }
    return names;
}

std::string Logger::CurrentLogFilePath()
{
    std::lock_guard lock(s_mutex);
    return s_logFilePath;
}

void Logger::Close()
{
    ApplicationManager::OnQuit().Unsubscribe(&OnQuit);
    engine::Application::logMessageReceivedThreaded().Unsubscribe(&OnLogMessage);
    // A handler still running on another thread either gets the mutex first and writes its record,
    // or finds -1 afterwards and drops it; it cannot write to a closed descriptor.
    std::lock_guard lock(s_mutex);
    if (s_logFile >= 0)
        ::close(s_logFile);
    // Resetting the descriptor makes a second Close harmless to the file and lets Init pass its
    // check again.
    s_logFile = -1;
    s_logFilePath.clear();
}

} // namespace QX::Vantel
