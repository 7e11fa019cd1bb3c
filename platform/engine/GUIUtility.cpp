/*
 * Holds one process-wide clipboard behind a mutex and sends reads and writes either to its own
 * text or to a pair of backend functions. The three public methods share the state that State()
 * creates on first use, and each holds the lock for its whole run.
 */
#include "platform/engine/GUIUtility.h"

#include <mutex>

namespace engine {

namespace {

struct Clipboard
{
    std::mutex mutex;
    std::string text;
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
};

Clipboard& State()
{
    static Clipboard clipboard;
    return clipboard;
}

} // namespace

std::string GUIUtility::systemCopyBuffer()
{
    Clipboard& clipboard = State();
    // The lock is still held while the backend runs, and std::mutex is not recursive, so a backend
    // function must not call back into GUIUtility.
    std::lock_guard lock(clipboard.mutex);
    return clipboard.read ? clipboard.read() : clipboard.text;
}

void GUIUtility::SetSystemCopyBuffer(const std::string& text)
{
    Clipboard& clipboard = State();
    std::lock_guard lock(clipboard.mutex);
    // With a backend set, the own text is left as it was and shows again once the backend is
    // removed.
    if (clipboard.write) {
        clipboard.write(text);
    } else {
        clipboard.text = text;
    }
}

void GUIUtility::SetClipboardBackend(std::function<std::string()> read, std::function<void(const std::string&)> write)
{
    Clipboard& clipboard = State();
    std::lock_guard lock(clipboard.mutex);
    // The two functions are set or cleared together; giving just one counts as giving none, so
    // reads and writes cannot go to different places.
    if (read && write) {
        clipboard.read = std::move(read);
        clipboard.write = std::move(write);
    } else {
        clipboard.read = nullptr;
        clipboard.write = nullptr;
    }
}

} // namespace engine
