#pragma once

#include "vantel/core/MonoSingleton.h"

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace BingoGame {

// The tutorial guide panel of the main scene, reached through Instance().
class GuidePanelObj : public QX::Vantel::Utils::MonoSingleton<GuidePanelObj>
{
public:
    GuidePanelObj() = default;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Instance for the game-script layer.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
