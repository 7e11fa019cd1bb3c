#pragma once

namespace engine {
class TypeRegistry;
} // namespace engine

namespace sdk {

// Registers the stand-ins' settings asset and the advert overlay (the interface types first). Does nothing
// when they are registered already.
void RegisterTypes(engine::TypeRegistry& registry);

} // namespace sdk
