/*
 * Describes Window to the engine's type registry: the two enumerations it uses, with a text name
 * for each listed value, then the class itself on top of WindowView with its type, creation source
 * and priority as named fields.
 */
#include "vantel/ui/Window.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::UI {

void Window::RegisterType(engine::TypeRegistry& registry)
{
    constexpr auto group = engine::TypeGroup::Framework;
    registry.Enum<UI::WindowType>("QX.Vantel.UI.WindowType", group,
                                  {{"FULL", UI::WindowType::FULL},
                                   {"POPUP", UI::WindowType::POPUP},
                                   {"DIALOG", UI::WindowType::DIALOG},
                                   {"PROGRESS", UI::WindowType::PROGRESS},
                                   {"QUEUED_POPUP", UI::WindowType::QUEUED_POPUP}});
    registry.Enum<UI::WindowCreateResourceType>("QX.Vantel.UI.WindowCreateResourceType", group,
                                                {{"Template", UI::WindowCreateResourceType::Template},
                                                 {"RemoteContent", UI::WindowCreateResourceType::RemoteContent}});
    // No factory is given, since OnCreate is pure virtual and only derived windows can be
    // constructed. The fields are private, which a static member may still name.
    registry.Type<Window>("QX.Vantel.UI.Window", group)
        .Base<WindowView>()
        .Field("windowType", &Window::m_windowType)
        .Field("windowCreateResourceType", &Window::m_windowCreateResourceType)
        .Field("windowPriority", &Window::m_windowPriority);
}

} // namespace QX::Vantel::UI
