/*
 * Registers the delegate form without arguments, the shape of the action SetButtonEvent takes,
 * ahead of binding the two script-visible methods.
 */
#include "vantel/utils/UGUIUtils.h"

#include "platform/script/ScriptDomain.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

void UGUIUtils::Bind(script::ScriptDomain& domain)
{
    domain.RegisterMethodDelegate<>();
    domain.Bind<UGUIUtils>("UGUIUtils")
        .StaticMethod("SetButtonEvent", &UGUIUtils::SetButtonEvent)
        .StaticMethod("SetVisible", &UGUIUtils::SetVisible);
}
