#include "vantel/ui/RegisterTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/BindEngineTypes.h"
#include "platform/ui/RegisterTypes.h"
#include "vantel/core/RegisterTypes.h"
#include "vantel/ui/AlphaAnimation.h"
#include "vantel/ui/GenericUIAnimator.h"
#include "vantel/ui/GlobalWindowManager.h"
#include "vantel/ui/StateManager.h"
#include "vantel/ui/UIAnimation.h"
#include "vantel/ui/UIView.h"
#include "vantel/ui/Window.h"
#include "vantel/ui/WindowManager.h"
#include "vantel/ui/WindowView.h"

namespace QX::Vantel::UI {

void RegisterTypes(engine::TypeRegistry& registry)
{
    QX::Vantel::RegisterTypes(registry);
    ui::RegisterTypes(registry);
    if (registry.Find<UIView>() != nullptr) {
        return;
    }
    UIView::RegisterType(registry);
    WindowView::RegisterType(registry);
    Window::RegisterType(registry);
    WindowManager::RegisterType(registry);
    GlobalWindowManager::RegisterType(registry);
    UIAnimation::RegisterType(registry);
    AlphaAnimation::RegisterType(registry);
    GenericUIAnimator::RegisterType(registry);
    StateManager::RegisterType(registry);
}

void Bind(script::ScriptDomain& domain)
{
    script::BindEngineTypes(domain);
    UIAnimation::Bind(domain);
    StateManager::Bind(domain);
}

} // namespace QX::Vantel::UI
