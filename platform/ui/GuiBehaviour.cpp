/*
 * Adds the behaviour to GUI when enabled, removes it when disabled.
 */
#include "platform/ui/GuiBehaviour.h"

#include "platform/ui/GUI.h"

namespace ui {

void GuiBehaviour::OnEnable()
{
    GUI::Add(*this);
}

void GuiBehaviour::OnDisable()
{
    GUI::Remove(*this);
}

} // namespace ui
