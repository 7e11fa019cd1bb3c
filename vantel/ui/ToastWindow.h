#pragma once
// The window of a toast: a short message shown over its sibling windows for some seconds of real time.
// Hiding it ends the running ShowToast as cancelled.

#include "platform/engine/Ref.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Text.h"
#include "vantel/ui/Window.h"

#include <optional>
#include <string>

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::UI {

class ToastWindow : public Window
{
public:
    ToastWindow() = default;

    // The message label gets message and the title label title (emptied without one); an absent label
    // is skipped.
    void ChangeViewModel(const std::string& message, const std::optional<std::string>& title = std::nullopt);
    // Shows the window, waits time seconds of unscaled frame time and starts its dismissal without waiting.
    // Cancelled, without dismissing, when the window is hidden meanwhile.
    [[nodiscard]] tasks::Task<void> ShowToast(float time);

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnCreate() override;
    // Activates the window's object and draws it over its siblings.
    void OnShow() override;
    // Ends the running wait, then deactivates the window's object.
    void OnHide() override;

    engine::Ref<ui::Text> m_MessageText;
    engine::Ref<ui::Text> m_TitleText;

private:
    tasks::CancellationTokenSource cts;
};

} // namespace QX::Vantel::UI
