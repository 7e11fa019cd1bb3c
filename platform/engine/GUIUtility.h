#pragma once
// The system clipboard as the engine offers it. Headless, the clipboard is the process's own text; a
// window layer can back it by the desktop's clipboard through SetClipboardBackend.

#include <functional>
#include <string>

namespace engine {

class GUIUtility
{
public:
    // The clipboard's text; empty when nothing was copied.
    static std::string systemCopyBuffer();
    static void SetSystemCopyBuffer(const std::string& text);

    // Routes the clipboard elsewhere (both functions given), or back to the process's own text (both empty).
    static void SetClipboardBackend(std::function<std::string()> read, std::function<void(const std::string&)> write);
};

} // namespace engine
