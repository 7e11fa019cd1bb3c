#pragma once
// Short messages over the screen, one at a time: a request made while a toast is active is dropped (the
// test is made before the window loads, so requests made while the first one loads also show). A toast is
// active from the load of its window until its dismissal. Times are seconds of unscaled frame time.

#include "platform/base/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

#include <string>
#include <vector>

namespace QX::Vantel::UI {

class ToastWindow;

class Toast
{
public:
    Toast() = delete;

    // The content key of the default toast template.
    static constexpr const char* DEFAULT_VIEW_NAME = "Toast.prefab";
    // The content label of the alternative templates.
    static constexpr const char* VIEW_LABEL = "Toast";

    // The default template with a title.
    [[nodiscard]] static tasks::Task<void> ShowMessage(std::string message, std::string title, float time);
    // Detached; without a title, in a template drawn at random from those labelled VIEW_LABEL (the default
    // always among them) or the default one. Failures go to the unobserved-failure handler.
    static void ShowMessage(std::string message, float time, bool useRandowmVisualness);
    // As the form above, then calls callback (when given) once the toast has run its time or was dropped;
    // not when it was hidden early or failed.
    static void ShowMessage(std::string message, float time, base::Action<> callback, bool useRandowmVisualness = true);
    // The default template without a title.
    [[nodiscard]] static tasks::Task<void> ShowMessage(std::string message, float time);
    // Loads the template under viewName, writes message and title and shows it for time seconds. Fails
    // with NotFoundException "Not found the toast window named \"<viewName>\"." when none loads; ends as
    // cancelled when the toast is hidden early.
    [[nodiscard]] static tasks::Task<void> ShowMessage(std::string message, std::string title, float time,
                                                       std::string viewName);
    // Dismisses the active toast, if any.
    [[nodiscard]] static tasks::Task<void> Hide();

    // Forgets the active toast and the template keys (tests).
    static void Reset();

private:
    [[nodiscard]] static tasks::Task<void> ShowDetached(std::string message, float time, bool useRandowmVisualness,
                                                        base::Action<> callback);
    // A key drawn from the labelled templates, listed once per process.
    [[nodiscard]] static tasks::Task<std::string> RandomViewName();
    static bool IsActive();

    static engine::Ref<ToastWindow> s_ActiveToast;
    static std::vector<std::string> s_CachedToastKeys;
};

} // namespace QX::Vantel::UI
