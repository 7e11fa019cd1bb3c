/*
 * Gives scripts the shared UserConfig and its sprite lookup.
 */
#include "game/bingo/UserConfig.h"

#include "platform/script/ScriptDomain.h"

#include <string>

namespace {

// Adapts GetSprite, which takes a string_view, to a std::string argument; config must not be null.
engine::Sprite* SpriteOf(UserConfig* config, const std::string& name)
{
    return config->GetSprite(name);
}

} // namespace

void UserConfig::Bind(script::ScriptDomain& domain)
{
    domain.Bind<UserConfig>()
        .StaticProperty("Instance", &BaseData<UserConfig>::Instance)
        .Method("GetSprite", &SpriteOf);
}
