/*
 * Exposes the amount formatter to scripts as the static method GetString of ItemTools.
 */
#include "game/bingo/ItemTools.h"

#include "platform/script/ScriptDomain.h"

void ItemTools::Bind(script::ScriptDomain& domain)
{
    domain.Bind<ItemTools>("ItemTools").StaticMethod("GetString", &ItemTools::GetString);
}
