#pragma once
// The userdata the domain makes. An engine object is an ObjectBox (a weak Ref) whose metatable, that of its
// bound class, holds the BoundClass under the key kBoundClassKey. A value type is its plain float struct
// under the metatable named after the type. An AdaptorBox keeps an adaptor object weakly for the script
// instance it stands for (the adaptor holds the instance; the instance must not hold the adaptor).

#include "platform/engine/Ref.h"

#include <memory>

struct lua_State;

namespace script {
class CrossBindingObject;
}

namespace script::detail {

struct BoundClass;

struct ObjectBox
{
    engine::Ref<engine::Object> ref;
};

struct AdaptorBox
{
    std::weak_ptr<CrossBindingObject> object;
};

inline constexpr char kVector2Metatable[] = "engine.Vector2";
inline constexpr char kVector3Metatable[] = "engine.Vector3";
inline constexpr char kQuaternionMetatable[] = "engine.Quaternion";
inline constexpr char kAdaptorBoxMetatable[] = "script.AdaptorBox";

// Its address is the metatable key of a bound class's BoundClass.
extern const char kBoundClassKey;

// The object box at index, or null; bound receives its class.
ObjectBox* ToObjectBox(lua_State* L, int index, const BoundClass** bound = nullptr) noexcept;
// Pushes the counterpart stored for the script instance at index (nil when none).
void PushCounterpart(lua_State* L, int index) noexcept;

} // namespace script::detail
