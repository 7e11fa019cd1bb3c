#pragma once

#include "vantel/core/MonoSingleton.h"

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace BingoGame {

// The in-game screen's panel of the main scene, reached through Instance().
class InGamePanelObj : public QX::Vantel::Utils::MonoSingleton<InGamePanelObj>
{
public:
    InGamePanelObj() = default;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Instance for the game-script layer.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
