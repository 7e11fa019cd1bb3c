#pragma once
// The framework's static logger. The console calls put TAG in front of their text and hand it to the
// engine log at once. Between Init() and quit every message the engine logs, on whatever thread, is also
// copied into a log file that is new for each start; one mutex serialises whole records, the header and
// the closing of the file, and every record is flushed as it is written so a crash loses nothing logged.

#include "platform/base/CompositeFormat.h"
#include "platform/engine/LogType.h"
#include "platform/engine/math/Color.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace QX::Vantel {

class Logger
{
public:
    Logger() = delete;

    // The framework tag, rich-text markup ending with one blank; ahead of every console call's text.
    static constexpr std::string_view TAG = "<b><color=cyan>QX.Vantelkit</color></b> ";
    // The log folder under the persistent data path, and the extension of log files.
    static constexpr std::string_view LogPath = "Log";
    static constexpr std::string_view expand = ".txt";

    // An ordinary message: TAG + content.
    static void Info(std::string_view content);
    // An ordinary message: TAG + format filled from args (composite formatting, current culture).
    template <typename... Args> static void InfoFormat(std::string_view format, const Args&... args)
    {
        Info(base::Format(format, args...));
    }
    // A warning: TAG + content.
    static void Warning(std::string_view content);
    template <typename... Args> static void WarningFormat(std::string_view format, const Args&... args)
    {
        Warning(base::Format(format, args...));
    }
    // An error (with the caller's stack trace): TAG + content.
    static void Error(std::string_view content);
    // An error: TAG + "<message> Exception:<exception's what()>".
    static void Error(std::string_view message, const std::exception& exception);
    template <typename... Args> static void ErrorFormat(std::string_view format, const Args&... args)
    {
        Error(base::Format(format, args...));
    }
    // An ordinary message: TAG + "<color=#RRGGBB>message</color>", the colour's alpha dropped.
    static void LogColored(std::string_view message, engine::Color messageColor);

    // The start hook run once after the first scene has loaded: opens a new log file (see LogFilePath),
    // writes its header and subscribes the record handler to the engine's threaded log event and the quit
    // handler to ApplicationManager::OnQuit. A failure to make the folder or open the file is thrown; no
    // file is written for that run. A second call while a file is open does nothing.
    static void Init();
    // Writes one record, as the engine's log event does, from an entry with a level, message and trace.
    // Dropped when no file is open; never throws.
    static void Report(engine::LogType type, std::string_view message, std::string_view stackTrace);
    // Names of the .txt files in the log folder, without folder or extension; the folder is created when
    // missing. Empty when there are none.
    static std::vector<std::string> GetLogFileNameList();

    // The open log file's full path; empty while none is open.
    static std::string CurrentLogFilePath();
    // Closes the log file as the quit handler does: unsubscribes both handlers, then closes under the lock.
    static void Close();
};

} // namespace QX::Vantel
