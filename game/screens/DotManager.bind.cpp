#include "game/screens/DotManager.h"

#include "platform/script/ScriptDomain.h"

namespace BingoGame {

namespace {

// Scripts hand their values by copy; the rewrite then only shows in what the networks receive.
void SendEventFromScript(const std::string& eventName, std::vector<std::string> values)
{
    DotManager::SendEvent(eventName, values);
}

} // namespace

void DotManager::Bind(script::ScriptDomain& domain)
{
    domain.Bind<DotManager>("BingoGame.DotManager")
        .StaticMethod("SendEvent", &SendEventFromScript)
        .StaticMethod("GetItemType", &DotManager::GetItemType)
        .StaticMethod("GetBoxType", &DotManager::GetBoxType);
}

} // namespace BingoGame
