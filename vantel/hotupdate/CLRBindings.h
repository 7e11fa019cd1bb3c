#pragma once

namespace script {
class ScriptDomain;
}

namespace QX::Vantel::ILRSolution {

// The native members the game-script layer calls: the engine core first, then every framework and game
// type's own bindings.
class CLRBindings
{
public:
    CLRBindings() = delete;

    static void Initialize(script::ScriptDomain& domain);
};

} // namespace QX::Vantel::ILRSolution
