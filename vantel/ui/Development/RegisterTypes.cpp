/*
 * Registers the debugger's types in one pass, the page interface first and then the classes, each
 * through its own RegisterType. The interface doubles as the mark that the whole set is present,
 * so a repeated call returns at once.
 */
#include "vantel/ui/Development/RegisterTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "vantel/ui/Development/DebuggerCommand.h"
#include "vantel/ui/Development/DebuggerConsole.h"
#include "vantel/ui/Development/DebuggerDrawCall.h"
#include "vantel/ui/Development/DebuggerEnvironment.h"
#include "vantel/ui/Development/DebuggerHelper.h"
#include "vantel/ui/Development/DebuggerScreen.h"
#include "vantel/ui/Development/DebuggerSystemInfo.h"
#include "vantel/ui/Development/IDebugger.h"
#include "vantel/ui/Development/MemoryDetector.h"
#include "vantel/utils/TypeDetails.h"

namespace QX::Vantel::Development {

void RegisterTypes(engine::TypeRegistry& registry)
{
    // Looks for the interface alone; a page registered separately beforehand would not stop the
    // rest from being registered.
    if (registry.Find<IDebugger>() != nullptr) {
        return;
    }
    // Must precede the pages, since their registrations name IDebugger as their base.
    registry.Type<IDebugger>("QX.Vantel.Development.IDebugger", engine::TypeGroup::Framework).AsInterface();
    DebuggerConsole::RegisterType(registry);
    DebuggerSystemInfo::RegisterType(registry);
    DebuggerCommand::RegisterType(registry);
    DebuggerEnvironment::RegisterType(registry);
    DebuggerScreen::RegisterType(registry);
    DebuggerDrawCall::RegisterType(registry);
    MemoryDetector::RegisterType(registry);
    Runtime::Develop::DebuggerHelper::RegisterType(registry);
}

} // namespace QX::Vantel::Development
