#pragma once

namespace engine {
class TypeRegistry;
}

namespace QX::Vantel::ILRSolution {

// Registers the types of the script bridge: the component adaptor, the binding component, the bridge
// module and its signature settings. Does nothing when they are registered already.
void RegisterTypes(engine::TypeRegistry& registry);

} // namespace QX::Vantel::ILRSolution
