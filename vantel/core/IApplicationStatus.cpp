/*
 * Keeps a status's window list and answers the questions asked of it. GetUIList filters out
 * windows that are gone, and the count, top-window and by-name lookups all go through it, so they
 * agree on what is there. Dead entries leave m_uiList itself only when AddWindow or RemoveWindow
 * runs.
 */
#include "vantel/core/IApplicationStatus.h"

#include <algorithm>

namespace QX::Vantel {

tasks::Task<void> IApplicationStatus::InChangeScene(ChangSceneFinish handle)
{
    if (handle) {
        try {
            handle();
        } catch (...) {
            // The routine's caller is not stopped by the handler.
        }
    }
    co_return;
}

int32_t IApplicationStatus::GetOpenUICounts() const
{
    return static_cast<int32_t>(GetUIList().size());
}

std::vector<UI::IWindow*> IApplicationStatus::GetUIList(bool isSort) const
{
    std::vector<UI::IWindow*> windows;
    windows.reserve(m_uiList.size());
    for (const WindowEntry& entry : m_uiList) {
        if (UI::IWindow* window = entry.Get()) {
            windows.push_back(window);
        }
    }
    if (isSort) {
        std::sort(windows.begin(), windows.end(),
                  [](const UI::IWindow* w, const UI::IWindow* b) { return SortWindows(*w, *b) < 0; });
    }
    return windows;
}

UI::IWindow* IApplicationStatus::GetTopWindow() const
{
    const std::vector<UI::IWindow*> windows = GetUIList();
    return windows.empty() ? nullptr : windows.back();
}

UI::IWindow* IApplicationStatus::GetWindow(std::string_view name) const
{
    for (UI::IWindow* window : GetUIList()) {
        if (window->Name() == name) {
            return window;
        }
    }
    return nullptr;
}

void IApplicationStatus::AddWindow(UI::IWindow* window)
{
    if (window == nullptr) {
        return;
    }
    WindowEntry entry;
    entry.window = window;
    // A window that is not Trackable stays untracked and counts as alive until RemoveWindow takes
    // it out, so it must be removed before it is destroyed.
    if (const auto* trackable = dynamic_cast<const base::Trackable*>(window)) {
        entry.tracked = true;
        entry.token = trackable->Token();
    }
    std::erase_if(m_uiList, [](const WindowEntry& old) { return old.Get() == nullptr; });
    m_uiList.push_back(entry);
}

void IApplicationStatus::RemoveWindow(const UI::IWindow* window)
{
    // Dead entries go first, so one whose address a newer window now reuses cannot be matched in
    // its place.
    std::erase_if(m_uiList, [](const WindowEntry& old) { return old.Get() == nullptr; });
    const auto found = std::find_if(m_uiList.begin(), m_uiList.end(),
                                    [window](const WindowEntry& entry) { return entry.window == window; });
    if (found != m_uiList.end()) {
        m_uiList.erase(found);
    }
}

int32_t IApplicationStatus::SortWindows(const UI::IWindow& w, const UI::IWindow& b)
{
    // Widened to 64 bits because the difference may not fit in 32: priorities 2147483647 and -1
    // give 2147483648, hence 1.
    const int64_t difference = static_cast<int64_t>(w.WindowPriority()) - b.WindowPriority();
    if (difference > 0) {
        return 1;
    }
    return difference < 0 ? -1 : 0;
}

} // namespace QX::Vantel
