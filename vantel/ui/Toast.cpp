/*
 * Loads a toast window, fills it and shows it for a given time, holding it in a static reference
 * that later requests and Hide consult. The awaitable forms all end in the ShowMessage overload
 * that takes a view name. The two detached forms go through ShowDetached, which may first draw a
 * random template and afterwards runs the callback.
 */
#include "vantel/ui/Toast.h"

#include "platform/base/CompositeFormat.h"
#include "platform/content/ContentSystem.h"
#include "vantel/core/NotFoundException.h"
#include "vantel/ui/AddressableUIViewLocator.h"
#include "vantel/ui/ToastWindow.h"
#include "vantel/utils/RandomUtils.h"

#include <algorithm>
#include <utility>

namespace QX::Vantel::UI {

engine::Ref<ToastWindow> Toast::s_ActiveToast;
std::vector<std::string> Toast::s_CachedToastKeys;

bool Toast::IsActive()
{
    // The reference is not cleared when a toast runs out its time, so the window itself is asked
    // whether it has been dismissed.
    return s_ActiveToast && !s_ActiveToast->Dismissed();
}

tasks::Task<void> Toast::ShowMessage(std::string message, std::string title, float time)
{
    return ShowMessage(std::move(message), std::move(title), time, DEFAULT_VIEW_NAME);
}

void Toast::ShowMessage(std::string message, float time, bool useRandowmVisualness)
{
    ShowDetached(std::move(message), time, useRandowmVisualness, {}).Forget();
}

void Toast::ShowMessage(std::string message, float time, base::Action<> callback, bool useRandowmVisualness)
{
    ShowDetached(std::move(message), time, useRandowmVisualness, std::move(callback)).Forget();
}

tasks::Task<void> Toast::ShowMessage(std::string message, float time)
{
    return ShowMessage(std::move(message), std::string(), time, DEFAULT_VIEW_NAME);
}

tasks::Task<void> Toast::ShowMessage(std::string message, std::string title, float time, std::string viewName)
{
    if (IsActive()) {
        // A dropped request completes normally, which is why ShowDetached still runs its callback
        // for it.
        co_return;
    }
    tasks::Task<engine::Ref<ToastWindow>> loading = AddressableUIViewLocator::LoadWindowAsync<ToastWindow>(viewName);
    engine::Ref<ToastWindow> window = co_await std::move(loading);
    if (!window) {
        throw NotFoundException(base::Format("Not found the toast window named \"{0}\".", viewName));
    }
    // Set before the showing is awaited, so that Hide can find the window while it is on screen.
    s_ActiveToast = window;
    window->ChangeViewModel(message, title);
    tasks::Task<void> showing = window->ShowToast(time);
    co_await std::move(showing);
}

tasks::Task<void> Toast::ShowDetached(std::string message, float time, bool useRandowmVisualness,
                                      base::Action<> callback)
{
    std::string viewName = DEFAULT_VIEW_NAME;
    if (useRandowmVisualness) {
        tasks::Task<std::string> picking = RandomViewName();
        viewName = co_await std::move(picking);
    }
    tasks::Task<void> showing = ShowMessage(std::move(message), std::string(), time, std::move(viewName));
    // A failed or cancelled showing throws out of this await, so the callback below is not
    // reached.
    co_await std::move(showing);
    if (callback) {
        callback();
    }
}

tasks::Task<std::string> Toast::RandomViewName()
{
    if (s_CachedToastKeys.empty()) {
        std::vector<std::string> keys;
        for (const content::ContentLocation& location : content::ContentSystem::Main().FindLocations(VIEW_LABEL)) {
            keys.push_back(location.primaryKey);
        }
        // Adding the default when the label does not list it also means the draw below never faces
        // an empty list.
        if (std::find(keys.begin(), keys.end(), DEFAULT_VIEW_NAME) == keys.end()) {
            keys.emplace_back(DEFAULT_VIEW_NAME);
        }
        // Stored only once complete, so a lookup that throws leaves the cache empty and the next
        // call tries again.
        s_CachedToastKeys = std::move(keys);
    }
    co_return Utils::RandomUtils::GetRandom(s_CachedToastKeys);
}

tasks::Task<void> Toast::Hide()
{
    if (!IsActive()) {
        co_return;
    }
    const engine::Ref<ToastWindow> window = s_ActiveToast;
    tasks::Task<void> dismissing = window->Dismiss(false);
    co_await std::move(dismissing);
    s_ActiveToast = engine::Ref<ToastWindow>();
}

void Toast::Reset()
{
    s_ActiveToast = engine::Ref<ToastWindow>();
    // An empty list makes the next random draw look the labelled templates up again.
    s_CachedToastKeys.clear();
}

} // namespace QX::Vantel::UI
