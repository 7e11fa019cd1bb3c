/*
 * Builds and maintains the Lua tables through which scripts reach bound native types. Class makes
 * the tables, the global table and the instance metatable; Add fills them with dispatcher
 * closures, SetBase chains them to those of a base, and Redirect swaps the function behind a
 * method. When scripts run, the metamethods here search those tables and call what they find. The
 * closures are given raw pointers to BoundClass and BoundFunction, so the containers in
 * DomainState must not move or free these while scripts can still run.
 */
#include "platform/script/detail/Binder.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/script/detail/BoundClass.h"
#include "platform/script/detail/Boxes.h"
#include "platform/script/detail/Dispatcher.h"
#include "platform/script/detail/DomainState.h"
#include "platform/script/detail/Namespaces.h"

#include <lua5.4/lua.hpp>

namespace script::detail {

namespace {

int NewTable(lua_State* L)
{
    // luaL_ref pops the table, so the stack ends as it began; the registry reference keeps the
    // table from being collected.
    lua_createtable(L, 0, 0);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

// The Lua functions below raise freely: they hold no C++ object.

// __index of an object: a method, else a getter's value.
int ObjectIndex(lua_State* L)
{
    lua_pushvalue(L, 2);
    // Not a raw get: the lookup follows the metatables set by Inherit, so base methods are found
    // too. Methods come first, so even an inherited method hides a getter of the same name.
    if (lua_gettable(L, lua_upvalueindex(1)) != LUA_TNIL) {
        return 1;
    }
    lua_pop(L, 1);
    lua_pushvalue(L, 2);
    if (lua_gettable(L, lua_upvalueindex(2)) == LUA_TFUNCTION) {
        lua_pushvalue(L, 1);
        lua_call(L, 1, 1);
        return 1;
    }
    const auto* bound = static_cast<const BoundClass*>(lua_touserdata(L, lua_upvalueindex(3)));
    return luaL_error(L, "'%s' is not a member of %s", luaL_tolstring(L, 2, nullptr), bound->fullName.c_str());
}

// __newindex of an object: calls the setter found for the key, inherited ones included, with the
// object and the value. Nothing is stored on the object itself, so a name that has only a getter
// or a method raises an error.
int ObjectNewIndex(lua_State* L)
{
    lua_pushvalue(L, 2);
    if (lua_gettable(L, lua_upvalueindex(1)) == LUA_TFUNCTION) {
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 3);
        lua_call(L, 2, 0);
        return 0;
    }
    const auto* bound = static_cast<const BoundClass*>(lua_touserdata(L, lua_upvalueindex(2)));
    return luaL_error(L, "'%s' cannot be set on %s", luaL_tolstring(L, 2, nullptr), bound->fullName.c_str());
}

// __tostring of an object: "engine.GameObject: Player" for a live object named Player,
// "engine.GameObject (destroyed)" once its Ref gives null.
int ObjectToString(lua_State* L)
{
    const BoundClass* bound = nullptr;
    const ObjectBox* box = ToObjectBox(L, 1, &bound);
    const engine::Object* object = box != nullptr ? box->ref.get() : nullptr;
    if (object == nullptr) {
        lua_pushfstring(L, "%s (destroyed)", bound != nullptr ? bound->fullName.c_str() : "object");
    } else {
        lua_pushfstring(L, "%s: %s", bound->fullName.c_str(), object->name().c_str());
    }
    return 1;
}

// __index of a class's global table: a static getter's value, else the base class's static member.
int StaticIndex(lua_State* L)
{
    lua_pushvalue(L, 2);
    if (lua_gettable(L, lua_upvalueindex(1)) == LUA_TFUNCTION) {
        lua_call(L, 0, 1);
        return 1;
    }
    const auto* bound = static_cast<const BoundClass*>(lua_touserdata(L, lua_upvalueindex(2)));
    // The base is read at call time, so SetBase may come after this closure was made. The get on
    // the base's table runs that class's own StaticIndex in turn, climbing to the root, whose name
    // then appears in the error for an unknown member.
    if (bound->base != nullptr) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, bound->base->statics);
        lua_pushvalue(L, 2);
        lua_gettable(L, -2);
        return 1;
    }
    return luaL_error(L, "'%s' is not a member of %s", luaL_tolstring(L, 2, nullptr), bound->fullName.c_str());
}

// __newindex of a class's global table, which Lua calls only for keys the table does not hold. A
// static setter gets the value alone; a name without one raises an error instead of adding an
// entry.
int StaticNewIndex(lua_State* L)
{
    lua_pushvalue(L, 2);
    if (lua_gettable(L, lua_upvalueindex(1)) == LUA_TFUNCTION) {
        lua_pushvalue(L, 3);
        lua_call(L, 1, 0);
        return 0;
    }
    const auto* bound = static_cast<const BoundClass*>(lua_touserdata(L, lua_upvalueindex(2)));
    return luaL_error(L, "'%s' cannot be set on %s", luaL_tolstring(L, 2, nullptr), bound->fullName.c_str());
}

// Makes the table at registry ref inherit, through its metatable, the one at baseRef.
void Inherit(lua_State* L, int ref, int baseRef)
{
    // The link is live: members added to the base table later are found as well. Any metatable the
    // table already has is replaced.
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    lua_createtable(L, 0, 1);
    lua_rawgeti(L, LUA_REGISTRYINDEX, baseRef);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_pop(L, 1);
}

// The prefix keeps kinds apart in BoundClass::members: a property "name" has its getter under
// "g:name" and its setter under "p:name". Redirect spells out "m:" and "s:" itself and must match.
const char* KindPrefix(MemberKind kind)
{
    switch (kind) {
    case MemberKind::Method:
        return "m:";
    case MemberKind::StaticMethod:
        return "s:";
    case MemberKind::Getter:
        return "g:";
    case MemberKind::Setter:
        return "p:";
    case MemberKind::StaticGetter:
        return "G:";
    case MemberKind::StaticSetter:
        return "P:";
    }
    return "?:";
}

int TableOf(const BoundClass& bound, MemberKind kind)
{
    switch (kind) {
    case MemberKind::Method:
        return bound.methods;
    case MemberKind::StaticMethod:
        return bound.statics;
    case MemberKind::Getter:
        return bound.getters;
    case MemberKind::Setter:
        return bound.setters;
    case MemberKind::StaticGetter:
        return bound.staticGetters;
    case MemberKind::StaticSetter:
        return bound.staticSetters;
    }
    return LUA_NOREF;
}

} // namespace

BoundClass& Binder::Class(DomainState& state, std::string fullName, std::type_index type, bool isObject)
{
    if (BoundClass* existing = state.FindBound(type)) {
        if (existing->fullName != fullName) {
            throw base::InvalidOperationException("The native type is bound as '" + existing->fullName + "' already.");
        }
        return *existing;
    }
    if (state.boundByName.count(fullName) != 0) {
        throw base::InvalidOperationException("'" + fullName + "' is bound to another native type already.");
    }
    lua_State* L = state.Running();
    const int top = lua_gettop(L);

    BoundClass& bound = state.boundClasses.emplace_back();
    bound.fullName = fullName;
    bound.type = type;
    bound.isObject = isObject;
    bound.methods = NewTable(L);
    bound.getters = NewTable(L);
    bound.setters = NewTable(L);
    bound.staticGetters = NewTable(L);
    bound.staticSetters = NewTable(L);

    // The global table, with static properties behind its metatable.
    lua_createtable(L, 0, 0);
    lua_createtable(L, 0, 3);
    // The push order fixes the upvalue numbers StaticIndex reads: 1 is the getter table, 2 the
    // class. The other closures made below depend on their order in the same way.
    lua_rawgeti(L, LUA_REGISTRYINDEX, bound.staticGetters);
    lua_pushlightuserdata(L, &bound);
    lua_pushcclosure(L, &StaticIndex, 2);
    lua_setfield(L, -2, "__index");
    lua_rawgeti(L, LUA_REGISTRYINDEX, bound.staticSetters);
    lua_pushlightuserdata(L, &bound);
    lua_pushcclosure(L, &StaticNewIndex, 2);
    lua_setfield(L, -2, "__newindex");
    // A __metatable field makes Lua's getmetatable return this name and its setmetatable raise an
    // error.
    lua_pushstring(L, bound.fullName.c_str());
    lua_setfield(L, -2, "__metatable");
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    bound.statics = luaL_ref(L, LUA_REGISTRYINDEX);
    if (!Namespaces::Place(L, bound.fullName)) {
        lua_settop(L, top);
        throw base::InvalidOperationException("'" + fullName + "' is taken by something else in the scripts.");
    }

    // The metatable of the instances.
    lua_createtable(L, 0, 6);
    lua_rawgeti(L, LUA_REGISTRYINDEX, bound.methods);
    lua_rawgeti(L, LUA_REGISTRYINDEX, bound.getters);
    lua_pushlightuserdata(L, &bound);
    lua_pushcclosure(L, &ObjectIndex, 3);
    lua_setfield(L, -2, "__index");
    lua_rawgeti(L, LUA_REGISTRYINDEX, bound.setters);
    lua_pushlightuserdata(L, &bound);
    lua_pushcclosure(L, &ObjectNewIndex, 2);
    lua_setfield(L, -2, "__newindex");
    lua_pushcfunction(L, &ObjectToString);
    lua_setfield(L, -2, "__tostring");
    lua_pushstring(L, bound.fullName.c_str());
    lua_setfield(L, -2, "__name");
    lua_pushstring(L, bound.fullName.c_str());
    lua_setfield(L, -2, "__metatable");
    lua_pushlightuserdata(L, &bound);
    lua_rawsetp(L, -2, &kBoundClassKey);
    bound.metatable = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_settop(L, top);

    // Entered last, so neither map holds a class whose name could not be placed.
    state.boundByType.emplace(type, &bound);
    state.boundByName.emplace(bound.fullName, &bound);
    return bound;
}

BoundClass& Binder::Registered(DomainState& state, std::type_index type, bool isObject)
{
    const engine::TypeInfo* info = engine::TypeRegistry::Main().Find(type);
    if (info == nullptr) {
        throw base::InvalidOperationException("A native type bound by its registered name is not registered.");
    }
    BoundClass& bound = Class(state, info->fullName(), type, isObject);
    for (const engine::TypeInfo* ancestor = info->base(); ancestor != nullptr; ancestor = ancestor->base()) {
        // Unbound ancestors are skipped. With A deriving from B, B from C, and only C bound, A
        // takes C; calling this again once B is bound makes SetBase throw, since a class keeps its
        // first base. Bind bases first.
        if (state.FindBound(ancestor->type()) != nullptr) {
            SetBase(state, bound, ancestor->type());
            break;
        }
    }
    return bound;
}

void Binder::SetBase(DomainState& state, BoundClass& bound, std::type_index base)
{
    const BoundClass* baseClass = state.FindBound(base);
    if (baseClass == nullptr) {
        throw base::InvalidOperationException("The base of '" + bound.fullName + "' is not bound.");
    }
    if (bound.base == baseClass) {
        return;
    }
    if (bound.base != nullptr) {
        throw base::InvalidOperationException("'" + bound.fullName + "' has another base already.");
    }
    bound.base = baseClass;
    lua_State* L = state.Running();
    // The statics table is left out: its metatable holds StaticIndex, which Inherit would replace
    // and which climbs through bound.base instead.
    Inherit(L, bound.methods, baseClass->methods);
    Inherit(L, bound.getters, baseClass->getters);
    Inherit(L, bound.setters, baseClass->setters);
    Inherit(L, bound.staticGetters, baseClass->staticGetters);
    Inherit(L, bound.staticSetters, baseClass->staticSetters);
}

void Binder::Add(DomainState& state, BoundClass& bound, MemberKind kind, const std::string& name,
                 NativeFunction function)
{
    if (kind == MemberKind::Method || kind == MemberKind::StaticMethod) {
        // A redirection made before the method was bound takes effect here, matched by the exact
        // class and method name; properties are not looked up.
        auto redirected = state.redirections.find(bound.fullName + "." + name);
        if (redirected != state.redirections.end()) {
            function = redirected->second;
        }
    }
    const std::string key = KindPrefix(kind) + name;
    auto existing = bound.members.find(key);
    if (existing != bound.members.end()) {
        // The Lua closure was pushed with the address of this BoundFunction, so swapping the
        // function inside it needs no change to the Lua tables.
        existing->second->function = std::move(function);
        return;
    }
    BoundFunction& added = state.functions.emplace_back();
    added.name = bound.fullName + "." + name;
    added.function = std::move(function);
    bound.members.emplace(key, &added);

    lua_State* L = state.Running();
    lua_rawgeti(L, LUA_REGISTRYINDEX, TableOf(bound, kind));
    lua_pushlstring(L, name.data(), name.size());
    Dispatcher::Push(L, &added);
    // Raw, because a normal set on the statics table would run StaticNewIndex and raise an error
    // for a new name.
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

void Binder::Redirect(DomainState& state, std::string_view typeName, std::string_view methodName,
                      NativeFunction function)
{
    std::string key(typeName);
    key.append(".").append(methodName);
    // Kept even when the method is bound already, so a later Add of the same method gets the
    // redirection again.
    state.redirections.insert_or_assign(key, function);
    auto bound = state.boundByName.find(typeName);
    if (bound == state.boundByName.end()) {
        return;
    }
    // The name does not tell an instance method from a static one, so both keys are tried; a
    // method not bound yet is left to Add.
    for (const char* prefix : {"m:", "s:"}) {
        auto member = bound->second->members.find(std::string(prefix).append(methodName));
        if (member != bound->second->members.end()) {
            member->second->function = function;
        }
    }
}

} // namespace script::detail
