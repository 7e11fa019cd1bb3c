/*
 * Gives scripts the engine's vectors and quaternions as userdata with metatables. Install comes
 * first: for each type it makes a metatable and an empty table of getters, kept in
 * state.valueGetters. Register then fills those same tables with arithmetic and computed
 * properties and binds the type's global table. A read such as v.magnitude goes through
 * ValueIndex, which tries the components and then the getters.
 */
#include "platform/script/detail/ValueBinder.h"

#include "platform/script/ScriptDomain.h"
#include "platform/script/detail/Boxes.h"
#include "platform/script/detail/Dispatcher.h"
#include "platform/script/detail/DomainState.h"

#include <cstring>
#include <lua5.4/lua.hpp>

namespace script::detail {

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// A type's number is its position here: 0 for Vector2, 1 for Vector3, 2 for Quaternion.
// kComponents, state.valueGetters and the kWhich constants follow the same order.
constexpr const char* kMetatables[] = {kVector2Metatable, kVector3Metatable, kQuaternionMetatable};
constexpr const char* kComponents[] = {"xy", "xyz", "xyzw"};

// __index of a value: a component, else a computed property. Raises freely: it holds no C++ object.
int ValueIndex(lua_State* L)
{
    // Upvalue 1 is the type's number and upvalue 2 its table of getters, both bound in Install.
    const auto which = static_cast<int>(lua_tointeger(L, lua_upvalueindex(1)));
    std::size_t length = 0;
    // Only a real string is read as text, so a number used as a key is not converted on the stack.
    const char* key = lua_type(L, 2) == LUA_TSTRING ? lua_tolstring(L, 2, &length) : nullptr;
    if (key != nullptr && length == 1) {
        const char* found = std::strchr(kComponents[which], key[0]);
        if (found != nullptr) {
            const auto* components = static_cast<const float*>(lua_touserdata(L, 1));
            lua_pushnumber(L, static_cast<lua_Number>(components[found - kComponents[which]]));
            return 1;
        }
    }
    lua_pushvalue(L, 2);
    // The getter runs on every read and its result is not stored, so scripts write v.magnitude
    // without parentheses and pay for the computation each time.
    if (lua_gettable(L, lua_upvalueindex(2)) == LUA_TFUNCTION) {
        lua_pushvalue(L, 1);
        lua_call(L, 1, 1);
        return 1;
    }
    // Until the type's binder is registered its getter table is empty, and v.magnitude ends here
    // too.
    return luaL_error(L, "'%s' is not a member of %s", luaL_tolstring(L, 2, nullptr), kMetatables[which]);
}

// A userdata has no fields of its own, so every assignment to one arrives here. The metatable's
// name is also the name the type is bound under, which makes the hint in the message a name
// scripts can use.
int ValueNewIndex(lua_State* L)
{
    const auto which = static_cast<int>(lua_tointeger(L, lua_upvalueindex(1)));
    return luaL_error(L, "%s values cannot be changed; make a new one with %s.new", kMetatables[which],
                      kMetatables[which]);
}

// The reader is chosen at compile time, with Quaternion as the last case. A wrong argument is
// reported as a failure of argument 1 and the unread value is not used.
template <class V> int ValueToString(CallFrame& frame)
{
    V value;
    bool read = false;
    if constexpr (std::is_same_v<V, Vector2>) {
        read = frame.ToVector2(1, value);
    } else if constexpr (std::is_same_v<V, Vector3>) {
        read = frame.ToVector3(1, value);
    } else {
        read = frame.ToQuaternion(1, value);
    }
    if (!read) {
        return frame.ArgFailure(1, ArgStatus::WrongType, Marshal<V>::Name(frame));
    }
    frame.PushString(value.ToString());
    return 1;
}

// Wraps a plain function as a NativeFunction. The + before the lambdas turns them into function
// pointers, whose type spells out the result and parameters; the null pointer only carries the
// parameter types to the adapter.
template <class F> NativeFunction Adapt(F function)
{
    using Traits = FunctionTraits<F>;
    return StaticAdapter<typename Traits::Result>(function, static_cast<typename Traits::Args*>(nullptr));
}

// Finds the metatable by its registered name, so Install must have made it. The stack ends as it
// began.
void SetMetamethod(lua_State* L, DomainState& state, int which, const char* name, NativeFunction function)
{
    luaL_getmetatable(L, kMetatables[which]);
    Dispatcher::PushNew(L, state, name, std::move(function));
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

// The table filled here is the one ValueIndex holds as an upvalue, so a getter added later also
// works for values that already exist.
void SetGetter(lua_State* L, DomainState& state, int which, const char* name, NativeFunction function)
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, state.valueGetters[which]);
    Dispatcher::PushNew(L, state, name, std::move(function));
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

// v * s and s * v for a vector type V.
template <class V> int ScaleEitherSide(CallFrame& frame)
{
    // Lua passes the operands in written order, so 2 * v has the number first. For v * v the first
    // is no number, so it counts as the vector and argument 2 fails as "number".
    const bool vectorFirst = frame.TypeAt(1) != LuaType::Number;
    const int vectorAt = vectorFirst ? 1 : 2;
    const int scalarAt = vectorFirst ? 2 : 1;
    if (Marshal<V>::Check(frame, vectorAt) != ArgStatus::Ok) {
        return frame.ArgFailure(vectorAt, ArgStatus::WrongType, Marshal<V>::Name(frame));
    }
    if (Marshal<float>::Check(frame, scalarAt) != ArgStatus::Ok) {
        return frame.ArgFailure(scalarAt, ArgStatus::WrongType, "number");
    }
    Marshal<V>::Push(frame, Marshal<V>::Get(frame, vectorAt) * Marshal<float>::Get(frame, scalarAt));
    return 1;
}

// q * q and q * v.
int RotationProduct(CallFrame& frame)
{
    // The rotation must stand on the left: 2 * q also arrives here, with the number first, and
    // fails on argument 1.
    if (Marshal<Quaternion>::Check(frame, 1) != ArgStatus::Ok) {
        return frame.ArgFailure(1, ArgStatus::WrongType, "engine.Quaternion");
    }
    const Quaternion rotation = Marshal<Quaternion>::Get(frame, 1);
    // The second operand's type decides the result: a quaternion gives the combined rotation, a
    // Vector3 the rotated vector.
    if (Marshal<Quaternion>::Check(frame, 2) == ArgStatus::Ok) {
        frame.PushQuaternion(rotation * Marshal<Quaternion>::Get(frame, 2));
        return 1;
    }
    if (Marshal<Vector3>::Check(frame, 2) == ArgStatus::Ok) {
        frame.PushVector3(rotation * Marshal<Vector3>::Get(frame, 2));
        return 1;
    }
    return frame.ArgFailure(2, ArgStatus::WrongType, "engine.Quaternion or engine.Vector3");
}

// new(x, y, z) and new(x, y).
int NewVector3(CallFrame& frame)
{
    // new(1, 2) leaves z at 0, while new(1) still has argument 2 checked. An explicit nil counts
    // as given, so new(1, 2, nil) has its third argument checked as a number. Arguments past the
    // third are ignored.
    const int count = frame.Top() >= 3 ? 3 : 2;
    float components[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < count; ++i) {
        if (Marshal<float>::Check(frame, i + 1) != ArgStatus::Ok) {
            return frame.ArgFailure(i + 1, ArgStatus::WrongType, "number");
        }
        components[i] = Marshal<float>::Get(frame, i + 1);
    }
    frame.PushVector3(Vector3(components[0], components[1], components[2]));
    return 1;
}

// Euler(x, y, z) and Euler(v).
int Euler(CallFrame& frame)
{
    // The vector form is tried first, and anything after the vector is ignored.
    if (Marshal<Vector3>::Check(frame, 1) == ArgStatus::Ok) {
        frame.PushQuaternion(Quaternion::Euler(Marshal<Vector3>::Get(frame, 1)));
        return 1;
    }
    // All three are checked before any is used, so the error names the first wrong one.
    for (int i = 1; i <= 3; ++i) {
        if (Marshal<float>::Check(frame, i) != ArgStatus::Ok) {
            return frame.ArgFailure(i, ArgStatus::WrongType, "number");
        }
    }
    frame.PushQuaternion(
        Quaternion::Euler(Marshal<float>::Get(frame, 1), Marshal<float>::Get(frame, 2), Marshal<float>::Get(frame, 3)));
    return 1;
}

void RegisterVector2(ScriptDomain& domain, lua_State* L, DomainState& state)
{
    constexpr int kWhich = 0;
    SetMetamethod(L, state, kWhich, "__add", Adapt(+[](Vector2 a, Vector2 b) { return a + b; }));
    SetMetamethod(L, state, kWhich, "__sub", Adapt(+[](Vector2 a, Vector2 b) { return a - b; }));
    SetMetamethod(L, state, kWhich, "__mul", &ScaleEitherSide<Vector2>);
    SetMetamethod(L, state, kWhich, "__div", Adapt(+[](Vector2 a, float d) { return a / d; }));
    SetMetamethod(L, state, kWhich, "__unm", Adapt(+[](Vector2 a) { return -a; }));
    // Lua asks __eq only for two different objects that are both userdata or both tables. Separate
    // copies are thus compared by value, and v == 1 is false without a call.
    SetMetamethod(L, state, kWhich, "__eq", Adapt(+[](Vector2 a, Vector2 b) { return a == b; }));
    SetGetter(L, state, kWhich, "magnitude", Adapt(+[](Vector2 v) { return v.magnitude(); }));
    SetGetter(L, state, kWhich, "sqrMagnitude", Adapt(+[](Vector2 v) { return v.sqrMagnitude(); }));
    SetGetter(L, state, kWhich, "normalized", Adapt(+[](Vector2 v) { return v.normalized(); }));
    domain.Bind<Vector2>(kVector2Metatable)
        .StaticMethod(
            "new", +[](float x, float y) { return Vector2(x, y); })
        .StaticMethod("Dot", &Vector2::Dot)
        .StaticMethod("Distance", &Vector2::Distance)
        .StaticMethod(
            "FromVector3", +[](Vector3 v) { return static_cast<Vector2>(v); })
        .StaticProperty("zero", &Vector2::zero)
        .StaticProperty("one", &Vector2::one);
}

void RegisterVector3(ScriptDomain& domain, lua_State* L, DomainState& state)
{
    constexpr int kWhich = 1;
    SetMetamethod(L, state, kWhich, "__add", Adapt(+[](Vector3 a, Vector3 b) { return a + b; }));
    SetMetamethod(L, state, kWhich, "__sub", Adapt(+[](Vector3 a, Vector3 b) { return a - b; }));
    SetMetamethod(L, state, kWhich, "__mul", &ScaleEitherSide<Vector3>);
    SetMetamethod(L, state, kWhich, "__div", Adapt(+[](Vector3 a, float d) { return a / d; }));
    SetMetamethod(L, state, kWhich, "__unm", Adapt(+[](Vector3 a) { return -a; }));
    SetMetamethod(L, state, kWhich, "__eq", Adapt(+[](Vector3 a, Vector3 b) { return a == b; }));
    SetGetter(L, state, kWhich, "magnitude", Adapt(+[](Vector3 v) { return v.magnitude(); }));
    SetGetter(L, state, kWhich, "sqrMagnitude", Adapt(+[](Vector3 v) { return v.sqrMagnitude(); }));
    SetGetter(L, state, kWhich, "normalized", Adapt(+[](Vector3 v) { return v.normalized(); }));
    // new is bound raw because it takes two or three numbers; the members bound by StaticMethod
    // have one fixed signature.
    domain.Bind<Vector3>(kVector3Metatable)
        .Raw("new", MemberKind::StaticMethod, &NewVector3)
        .StaticMethod("Dot", &Vector3::Dot)
        .StaticMethod("Distance", &Vector3::Distance)
        .StaticMethod("Cross", &Vector3::Cross)
        .StaticMethod(
            "FromVector2", +[](Vector2 v) { return Vector3(v); })
        .StaticProperty("zero", &Vector3::zero)
        .StaticProperty("one", &Vector3::one);
}

// Only * and == are defined for quaternions, so q + q raises Lua's own arithmetic error.
void RegisterQuaternion(ScriptDomain& domain, lua_State* L, DomainState& state)
{
    constexpr int kWhich = 2;
    SetMetamethod(L, state, kWhich, "__mul", &RotationProduct);
    SetMetamethod(L, state, kWhich, "__eq", Adapt(+[](Quaternion a, Quaternion b) { return a == b; }));
    SetGetter(L, state, kWhich, "eulerAngles", Adapt(+[](Quaternion q) { return q.eulerAngles(); }));
    domain.Bind<Quaternion>(kQuaternionMetatable)
        .StaticMethod(
            "new", +[](float x, float y, float z, float w) { return Quaternion(x, y, z, w); })
        .Raw("Euler", MemberKind::StaticMethod, &Euler)
        .StaticMethod("Dot", &Quaternion::Dot)
        .StaticMethod("Angle", &Quaternion::Angle)
        .StaticProperty("identity", &Quaternion::identity);
}

} // namespace

void ValueBinder::Install(lua_State* L, DomainState& state)
{
    for (int which = 0; which < 3; ++which) {
        luaL_newmetatable(L, kMetatables[which]);
        lua_pushinteger(L, which);
        lua_createtable(L, 0, 4);
        // The getter table is on the stack twice: luaL_ref takes one for the registry, and the
        // other becomes ValueIndex's second upvalue. Both name the same table.
        lua_pushvalue(L, -1);
        state.valueGetters[which] = luaL_ref(L, LUA_REGISTRYINDEX);
        lua_pushcclosure(L, &ValueIndex, 2);
        lua_setfield(L, -2, "__index");
        lua_pushinteger(L, which);
        lua_pushcclosure(L, &ValueNewIndex, 1);
        lua_setfield(L, -2, "__newindex");
        // getmetatable(v) gives this name instead of the table, so scripts cannot change the
        // metamethods through it.
        lua_pushstring(L, kMetatables[which]);
        lua_setfield(L, -2, "__metatable");
        lua_pop(L, 1);
    }
    // Set here and not in Register, so tostring(v) works even for a type whose binder is not
    // registered.
    SetMetamethod(L, state, 0, "__tostring", &ValueToString<Vector2>);
    SetMetamethod(L, state, 1, "__tostring", &ValueToString<Vector3>);
    SetMetamethod(L, state, 2, "__tostring", &ValueToString<Quaternion>);
}

// The metatables must exist already. A type other than the three is passed over without an error.
void ValueBinder::Register(ScriptDomain& domain, std::type_index type)
{
    DomainState& state = domain.state();
    // Functions are pushed on the domain's running thread, and each helper leaves its stack
    // balanced.
    lua_State* L = state.Running();
    if (type == typeid(Vector2)) {
        RegisterVector2(domain, L, state);
    } else if (type == typeid(Vector3)) {
        RegisterVector3(domain, L, state);
    } else if (type == typeid(Quaternion)) {
        RegisterQuaternion(domain, L, state);
    }
}

} // namespace script::detail
