#pragma once
// The engine value types in scripts. Every domain gives Vector2, Vector3 and Quaternion values a metatable:
// they are immutable userdata copies whose components read as v.x, v.y, v.z, v.w. Registering a value
// binder adds the type's arithmetic as metamethods (+, -, *, /, unary -, ==), its computed properties
// (magnitude, normalized, eulerAngles, ...) and its global table of constructors, constants and functions
// (engine.Vector3.new, .zero, .Dot, ...), all running natively.

#include <typeindex>

struct lua_State;

namespace script {
class ScriptDomain;
}

namespace script::detail {

struct DomainState;

struct ValueBinder
{
    // Makes the three metatables (components and texts only).
    static void Install(lua_State* L, DomainState& state);
    // Adds the binder of type (Vector2, Vector3 or Quaternion).
    static void Register(ScriptDomain& domain, std::type_index type);
};

} // namespace script::detail
