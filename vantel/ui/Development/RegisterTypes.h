#pragma once

namespace engine {
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::Development {

// Registers the in-game debugger's types: the page interface (described as an interface for reflection,
// when registry is the main one), every page and the GUI-pass hook. Only debug and test builds link the
// debugger, so only their hosts call this. Does nothing when the types are registered already.
void RegisterTypes(engine::TypeRegistry& registry);

} // namespace QX::Vantel::Development
