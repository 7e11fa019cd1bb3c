#pragma once

namespace script {
class ScriptDomain;
}

namespace QX::Vantel::ILRSolution {

// The native members the game-script layer calls: the engine core first, then each framework layer's own
// bindings in build order (helpers, core, presentation, bridge), then the game's, which the bridge cannot
// name: the program installs them as a hook before the bridge loads.
class CLRBindings
{
public:
    using Binding = void (*)(script::ScriptDomain& domain);

    CLRBindings() = delete;

    static void Initialize(script::ScriptDomain& domain);

    // The bindings of the layers above the bridge, run by Initialize after the framework's; null for none.
    // Replaces the one set before.
    static void SetGameBindings(Binding binding) noexcept;
};

} // namespace QX::Vantel::ILRSolution
