/*
 * Owns one Lua state and is native code's way into it: it loads script modules, looks up script
 * types, makes instances, calls methods, reads and writes fields, and ties instances to native
 * counterparts. Its members work on a shared DomainState, which holds the Lua state and the
 * registry references of the tables used here. LoadChunks compiles and runs modules, then
 * refreshes the class model's methods, which FindMethod searches. Script calls go through
 * ScriptCall, while field and counterpart access works on the Lua stack directly and must leave it
 * at the height it found.
 */
#include "platform/script/ScriptDomain.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/script/CrossBindingAdaptor.h"
#include "platform/script/CrossBindingObject.h"
#include "platform/script/ScriptCall.h"
#include "platform/script/ScriptImage.h"
#include "platform/script/detail/Binder.h"
#include "platform/script/detail/BoundClass.h"
#include "platform/script/detail/Boxes.h"
#include "platform/script/detail/ClassModel.h"
#include "platform/script/detail/DomainState.h"
#include "platform/script/detail/RefCell.h"
#include "platform/script/detail/Sandbox.h"
#include "platform/script/detail/ScriptErrors.h"
#include "platform/script/detail/ValueBinder.h"

#include <cstdio>
#include <cstdlib>
#include <lua5.4/lua.hpp>
#include <new>

namespace script {

namespace {

using detail::DomainState;

// Running out of memory is fatal: it is what lets every push of a bound call be free of Lua errors.
void* Allocate(void*, void* block, std::size_t, std::size_t size) noexcept
{
    // Lua frees a block by asking for size 0 and expects null back. What realloc does with size 0
    // varies between platforms, so the block is freed explicitly.
    if (size == 0) {
        std::free(block);
        return nullptr;
    }
    void* resized = std::realloc(block, size);
    if (resized == nullptr) {
        std::fputs("script: the interpreter ran out of memory\n", stderr);
        std::abort();
    }
    return resized;
}

// Reached when an error is raised outside any lua_pcall. The error value need not be a string, in
// which case lua_tostring gives null and "?" is printed.
int Panic(lua_State* L)
{
    const char* message = lua_tostring(L, -1);
    std::fprintf(stderr, "script: unprotected Lua error: %s\n", message != nullptr ? message : "?");
    std::abort();
}

// The __gc of an AdaptorBox. Lua releases the userdata's memory itself, so only the destructor is
// run here, to give up the box's reference to its object.
int CollectAdaptorBox(lua_State* L)
{
    auto* box = static_cast<detail::AdaptorBox*>(luaL_testudata(L, 1, detail::kAdaptorBoxMetatable));
    if (box != nullptr) {
        box->~AdaptorBox();
    }
    return 0;
}

// Makes a table with weak keys ("k") or weak values ("v") and returns its registry reference.
// luaL_ref pops the table, so the stack ends as it began.
int NewWeakTable(lua_State* L, const char* mode)
{
    lua_createtable(L, 0, 0);
    lua_createtable(L, 0, 1);
    lua_pushstring(L, mode);
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

// "QX.Vantel.HotUpdate.AppMain" is compiled as "@QX/Vantel/HotUpdate/AppMain.lua", which tracebacks show.
std::string ChunkName(const std::string& module)
{
    std::string name = "@" + module;
    // Starts at 1 to pass over the "@", which tells Lua that the rest is a file name. The
    // extension is added after the loop, so its dot stays.
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] == '.') {
            name[i] = '/';
        }
    }
    return name + ".lua";
}

void LogError(const std::string& message)
{
    engine::Debug::Write(engine::LogType::Error, message, {});
}

} // namespace

ScriptDomain::ScriptDomain() : m_state(std::make_shared<DomainState>())
{
    m_state->self = m_state;
    m_state->domain = this;
    lua_State* L = lua_newstate(&Allocate, nullptr);
    if (L == nullptr) {
        throw std::bad_alloc();
    }
    // Lua copies the main thread's extra space into each new coroutine, so storing the pointer
    // before any script runs lets every thread of this state find its DomainState.
    m_state->L = L;
    *static_cast<DomainState**>(lua_getextraspace(L)) = m_state.get();
    lua_atpanic(L, &Panic);

    lua_createtable(L, 0, 0);
    m_state->classes = luaL_ref(L, LUA_REGISTRYINDEX);
    // Weak keys let an instance be collected together with its counterpart entry; weak values in
    // the objects table keep that table from holding its values alive.
    m_state->counterparts = NewWeakTable(L, "k");
    m_state->objects = NewWeakTable(L, "v");
    luaL_newmetatable(L, detail::kAdaptorBoxMetatable);
    lua_pushcfunction(L, &CollectAdaptorBox);
    lua_setfield(L, -2, "__gc");
    lua_pop(L, 1);

    // Install runs under lua_pcall so that a Lua error in it becomes an exception. The later
    // installs are called directly, where an unprotected error would end in Panic.
    lua_pushcfunction(L, &detail::Sandbox::Install);
    lua_pushlightuserdata(L, m_state.get());
    if (lua_pcall(L, 1, 0, 0) != LUA_OK) {
        // The message is copied out before lua_close, which frees the Lua string. The state must
        // be closed here because the destructor does not run for an object whose constructor
        // throws.
        const std::string message = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "?";
        m_state->L = nullptr;
        lua_close(L);
        throw base::InvalidOperationException("The script environment could not be set up: " + message);
    }
    detail::Sandbox::InstallNative(L, *m_state);
    detail::ClassModel::Install(L, *m_state);
    detail::ValueBinder::Install(L, *m_state);
    m_state->objectFallback = &detail::Binder::Class(*m_state, "engine.Object", typeid(engine::Object), true);
}

ScriptDomain::~ScriptDomain()
{
    // L and current are cleared before lua_close, so code reached from finalizers during the close
    // finds the domain already marked as closed. The DomainState is shared and may outlive this
    // object; whoever still holds it then sees null pointers.
    lua_State* L = m_state->L;
    m_state->L = nullptr;
    m_state->current = nullptr;
    if (L != nullptr) {
        lua_close(L);
    }
    m_state->domain = nullptr;
}

bool ScriptDomain::LoadImage(std::span<const std::uint8_t> bytes, const ImageTrust& trust)
{
    std::string reason;
    std::optional<std::vector<ScriptChunk>> chunks = ScriptImage::Open(bytes, trust, reason);
    if (!chunks) {
        LogError("The script image was rejected: " + reason + ".");
        return false;
    }
    return LoadChunks(*chunks);
}

// Works in three passes: compile every chunk into a temporary table, copy that table into modules,
// then run the chunks in order. A bad name, a module loaded earlier or a syntax error is found in
// the first pass, so such a load registers nothing and runs nothing.
bool ScriptDomain::LoadChunks(std::span<const ScriptChunk> chunks)
{
    lua_State* L = m_state->Running();
    const int top = lua_gettop(L);
    lua_createtable(L, 0, static_cast<int>(chunks.size()));
    const int compiled = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_state->modules);
    const int modules = lua_gettop(L);
    for (const ScriptChunk& chunk : chunks) {
        if (!ScriptImage::IsValidChunkName(chunk.name)) {
            LogError("The script chunk name '" + chunk.name + "' is not valid.");
            lua_settop(L, top);
            return false;
        }
        lua_pushlstring(L, chunk.name.data(), chunk.name.size());
        if (lua_rawget(L, modules) != LUA_TNIL) {
            LogError("The script module '" + chunk.name + "' is loaded already.");
            lua_settop(L, top);
            return false;
        }
        lua_pop(L, 1);
        const std::string chunkName = ChunkName(chunk.name);
        // Mode "t" accepts source text only; precompiled bytecode is refused as a load error.
        if (luaL_loadbufferx(L, chunk.source.data(), chunk.source.size(), chunkName.c_str(), "t") != LUA_OK) {
            const char* message = lua_tostring(L, -1);
            LogError("The script chunk '" + chunk.name + "' does not compile: " + (message != nullptr ? message : "?"));
            lua_settop(L, top);
            return false;
        }
        // The compiled function is on top, but lua_rawset wants the key below the value, so the
        // name is pushed and moved under it.
        lua_pushlstring(L, chunk.name.data(), chunk.name.size());
        lua_insert(L, -2);
        lua_rawset(L, compiled);
    }
    // All modules are registered before the first one runs, so a chunk may require one that comes
    // later in the list.
    lua_pushnil(L);
    while (lua_next(L, compiled) != 0) {
        // lua_next leaves key, value. Copying the key and moving the copy down gives key, key,
        // value; lua_rawset takes the upper two and leaves the key that the next lua_next needs.
        // Only modules is written, so the traversal of compiled stays valid.
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, modules);
    }
    lua_settop(L, top);

    bool ok = true;
    for (const ScriptChunk& chunk : chunks) {
        // With top at 3 the handler sits at 4, Require at 5 and the name at 6; the handler index
        // given to lua_pcall is therefore top + 1.
        lua_pushcfunction(L, &detail::ScriptErrors::MessageHandler);
        lua_pushcfunction(L, &detail::Sandbox::Require);
        lua_pushlstring(L, chunk.name.data(), chunk.name.size());
        if (lua_pcall(L, 1, 0, top + 1) != LUA_OK) {
            detail::ScriptErrors::Log(L, -1);
            ok = false;
        }
        lua_settop(L, top);
        // The first failing chunk ends the run; the ones after it are not started, though they
        // stay registered.
        if (!ok) {
            break;
        }
    }
    // Done after a failure too, since chunks that ran before the failing one may have defined
    // classes.
    detail::ClassModel::RefreshMethods(L, *m_state);
    return ok;
}

// Compiles in a throwaway Lua state, so nothing is executed and no domain is touched. error is
// written only when the result is false, and is copied before the state closes.
bool ScriptDomain::CheckSyntax(const ScriptChunk& chunk, std::string& error)
{
    lua_State* L = lua_newstate(&Allocate, nullptr);
    if (L == nullptr) {
        throw std::bad_alloc();
    }
    const std::string chunkName = ChunkName(chunk.name);
    const bool ok = luaL_loadbufferx(L, chunk.source.data(), chunk.source.size(), chunkName.c_str(), "t") == LUA_OK;
    if (!ok) {
        const char* message = lua_tostring(L, -1);
        error = message != nullptr ? message : "?";
    }
    lua_close(L);
    return ok;
}

const ScriptType* ScriptDomain::GetType(std::string_view fullName) const noexcept
{
    auto it = m_state->typesByName.find(fullName);
    return it == m_state->typesByName.end() ? nullptr : it->second;
}

std::vector<const ScriptType*> ScriptDomain::types() const
{
    std::vector<const ScriptType*> all;
    all.reserve(m_state->types.size());
    for (const std::unique_ptr<ScriptType>& type : m_state->types) {
        all.push_back(type.get());
    }
    return all;
}

const ScriptType* ScriptDomain::TypeOf(const ScriptObject& instance) const noexcept
{
    // A script object is pushed by its registry reference, which has meaning only in its own Lua
    // state, so an object of another domain must be turned away first.
    if (!instance.IsTable() || instance.domain() != this) {
        return nullptr;
    }
    lua_State* L = m_state->Running();
    CallFrame(L).PushScript(instance);
    const ScriptType* type = detail::ClassModel::InstanceClassAt(L, -1);
    lua_pop(L, 1);
    return type;
}

// Returns an empty object when the type is unknown, the instance cannot be made, or the
// constructor fails. Without runConstructor the args are ignored.
ScriptObject ScriptDomain::Instantiate(std::string_view fullName, bool runConstructor,
                                       std::span<const ScriptValue> args)
{
    const ScriptType* type = GetType(fullName);
    if (type == nullptr) {
        return {};
    }
    lua_State* L = m_state->Running();
    std::string error;
    if (!lua_checkstack(L, 4) || !detail::ClassModel::PushInstance(L, *m_state, *type, runConstructor, error)) {
        LogError("The script type '" + type->fullName() + "' cannot be instantiated: " + error + ".");
        return {};
    }
    // The reference is taken while the instance is on the stack; after the pop it is what keeps
    // the instance from being collected.
    ScriptObject instance = ScriptObject::FromCell(detail::RefCell::Make(L, -1));
    lua_pop(L, 1);
    if (!runConstructor) {
        return instance;
    }
    // Looks for a ctor from the type towards its bases and calls only the nearest one. If B
    // derives from A and both have one, only B's is called here, and calling A's is left to it.
    // When none is found the instance is returned and the args go unused.
    for (const ScriptType* t = type; t != nullptr; t = t->base()) {
        CallFrame frame(L);
        frame.PushScript(t->table());
        lua_pushliteral(L, "ctor");
        // A raw read sees only this class's own table, so an inherited ctor is found at its own
        // level of the loop.
        lua_rawget(L, -2);
        if (lua_type(L, -1) != LUA_TFUNCTION) {
            lua_pop(L, 2);
            continue;
        }
        ScriptObject constructor = frame.ToScript(-1);
        lua_pop(L, 2);
        ScriptCall call(constructor, &instance);
        if (!call.Ready() || !call.frame().Reserve(static_cast<int>(args.size()))) {
            return {};
        }
        for (const ScriptValue& arg : args) {
            call.frame().PushValue(arg);
        }
        if (!call.Run(0)) {
            return {};
        }
        break;
    }
    return instance;
}

std::optional<ScriptMethod> ScriptDomain::FindMethod(const ScriptType& type, std::string_view name,
                                                     int paramCount) const
{
    return detail::ClassModel::FindMethod(m_state->Running(), type, name, paramCount);
}

// A wrong argument count or a missing instance is the caller's mistake and throws; an error inside
// the script is logged by ScriptCall and gives nullopt. A method that returns nothing gives a
// value holding nil, because Run(1) pads the results.
std::optional<ScriptValue> ScriptDomain::Invoke(const ScriptMethod& method, const ScriptObject& instance,
                                                std::span<const ScriptValue> args)
{
    if (static_cast<int>(args.size()) != method.paramCount()) {
        throw base::ArgumentException("The script method '" + method.name() + "' takes " +
                                          std::to_string(method.paramCount()) + " arguments.",
                                      "args");
    }
    if (!method.isStatic() && !instance.IsTable()) {
        throw base::ArgumentException("The script method '" + method.name() + "' needs an instance.", "instance");
    }
    ScriptCall call(method.function(), method.isStatic() ? nullptr : &instance);
    if (!call.Ready() || !call.frame().Reserve(static_cast<int>(args.size()))) {
        return std::nullopt;
    }
    for (const ScriptValue& arg : args) {
        call.frame().PushValue(arg);
    }
    if (!call.Run(1)) {
        return std::nullopt;
    }
    // Converted before call is destroyed, as its destructor removes the result from the stack.
    return call.frame().ToValue(call.ResultIndex());
}

// Picks the method by name and argument count. An unknown type, no match, or a match that is an
// instance method gives nullopt without logging.
std::optional<ScriptValue> ScriptDomain::InvokeStatic(std::string_view typeName, std::string_view methodName,
                                                      std::span<const ScriptValue> args)
{
    const ScriptType* type = GetType(typeName);
    if (type == nullptr) {
        return std::nullopt;
    }
    std::optional<ScriptMethod> method = FindMethod(*type, methodName, static_cast<int>(args.size()));
    if (!method || !method->isStatic()) {
        return std::nullopt;
    }
    return Invoke(*method, {}, args);
}

std::optional<ScriptValue> ScriptDomain::InvokeMethod(const ScriptObject& instance, std::string_view methodName,
                                                      std::span<const ScriptValue> args)
{
    const ScriptType* type = TypeOf(instance);
    if (type == nullptr) {
        return std::nullopt;
    }
    std::optional<ScriptMethod> method = FindMethod(*type, methodName, static_cast<int>(args.size()));
    if (!method || method->isStatic()) {
        return std::nullopt;
    }
    return Invoke(*method, instance, args);
}

// Reads raw, so inherited members are not found and no __index metamethod runs. An absent field
// reads as nil, and the two pops remove the value and the target.
ScriptValue ScriptDomain::GetField(const ScriptObject& target, std::string_view name) const
{
    if (!target.IsTable() || target.domain() != this) {
        return {};
    }
    lua_State* L = m_state->Running();
    CallFrame frame(L);
    frame.PushScript(target);
    lua_pushlstring(L, name.data(), name.size());
    lua_rawget(L, -2);
    ScriptValue value = frame.ToValue(-1);
    lua_pop(L, 2);
    return value;
}

bool ScriptDomain::SetField(const ScriptObject& target, std::string_view name, const ScriptValue& value)
{
    if (!target.IsTable() || target.domain() != this) {
        return false;
    }
    lua_State* L = m_state->Running();
    CallFrame frame(L);
    frame.PushScript(target);
    lua_pushlstring(L, name.data(), name.size());
    frame.PushValue(value);
    // Writes raw, bypassing __newindex; a nil value removes the field. lua_rawset consumes the
    // name and value, leaving the target for the pop.
    lua_rawset(L, -3);
    lua_pop(L, 1);
    return true;
}

void ScriptDomain::RegisterCrossBindingAdaptor(std::shared_ptr<CrossBindingAdaptor> adaptor)
{
    if (!adaptor) {
        throw base::ArgumentNullException("adaptor");
    }
    // The name is read first because the adaptor is moved from in the next statement. A second
    // adaptor for the same base replaces the first, so a pointer from FindAdaptor is good only
    // until then.
    const std::string name = adaptor->BaseTypeName();
    m_state->adaptors.insert_or_assign(name, std::move(adaptor));
}

CrossBindingAdaptor* ScriptDomain::FindAdaptor(std::string_view baseTypeName) const noexcept
{
    auto it = m_state->adaptors.find(baseTypeName);
    return it == m_state->adaptors.end() ? nullptr : it->second.get();
}

void ScriptDomain::RegisterMethodRedirection(std::string_view typeName, std::string_view methodName,
                                             NativeFunction implementation)
{
    if (!implementation) {
        throw base::ArgumentNullException("implementation");
    }
    detail::Binder::Redirect(*m_state, typeName, methodName, std::move(implementation));
}

void ScriptDomain::AddDelegateMaker(std::type_index type, std::function<void(const ScriptCallback&, void*)> maker,
                                    bool replace)
{
    // With replace false an existing maker is kept, so a default can be added without displacing
    // one set earlier.
    if (replace) {
        m_state->delegates.insert_or_assign(type, std::move(maker));
    } else {
        m_state->delegates.emplace(type, std::move(maker));
    }
}

void ScriptDomain::AddValueBinder(std::type_index type)
{
    detail::ValueBinder::Register(*this, type);
}

// Records host as the native side of a script instance, in the table that HostOf reads through
// PushCounterpart. A null host stores nil, which removes the entry.
void ScriptDomain::SetCounterpart(const ScriptObject& instance, engine::Object* host, std::type_index hostType)
{
    if (!instance.IsTable() || instance.domain() != this) {
        throw base::ArgumentException("The counterpart belongs to a script instance of this domain.", "instance");
    }
    lua_State* L = m_state->Running();
    CallFrame frame(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_state->counterparts);
    frame.PushScript(instance);
    if (host != nullptr) {
        frame.PushObject(host, hostType);
    } else {
        lua_pushnil(L);
    }
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

engine::Object* ScriptDomain::HostOf(const ScriptObject& instance) const
{
    if (!instance.IsTable() || instance.domain() != this) {
        return nullptr;
    }
    lua_State* L = m_state->Running();
    CallFrame(L).PushScript(instance);
    detail::PushCounterpart(L, -1);
    // A counterpart that is not an object box gives null. The pointer is read before the pop,
    // while the box is still held on the stack.
    const detail::ObjectBox* box = detail::ToObjectBox(L, -1);
    engine::Object* host = box != nullptr ? box->ref.get() : nullptr;
    lua_pop(L, 2);
    return host;
}

// Returns the instance's adaptor object, making it on first use. The box holds it weakly, so the
// caller must keep the returned pointer; once the last owner is gone, the next call finds lock()
// empty and makes another.
std::shared_ptr<CrossBindingObject> ScriptDomain::CounterpartOf(const ScriptObject& instance)
{
    const ScriptType* type = TypeOf(instance);
    CrossBindingAdaptor* adaptor = type != nullptr ? FindAdaptor(type->nativeBase()) : nullptr;
    if (adaptor == nullptr) {
        return nullptr;
    }
    lua_State* L = m_state->Running();
    CallFrame frame(L);
    frame.PushScript(instance);
    detail::PushCounterpart(L, -1);
    auto* box = static_cast<detail::AdaptorBox*>(luaL_testudata(L, -1, detail::kAdaptorBoxMetatable));
    std::shared_ptr<CrossBindingObject> existing = box != nullptr ? box->object.lock() : nullptr;
    lua_pop(L, 2);
    if (existing) {
        return existing;
    }
    std::shared_ptr<CrossBindingObject> made = adaptor->CreateInstance(*this, instance);
    if (!made) {
        return nullptr;
    }
    // The running thread is asked for again, so nothing here depends on what CreateInstance did in
    // between.
    L = m_state->Running();
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_state->counterparts);
    frame = CallFrame(L);
    frame.PushScript(instance);
    void* memory = lua_newuserdatauv(L, sizeof(detail::AdaptorBox), 0);
    // The box is constructed before it gets its metatable, so the collector can never run
    // CollectAdaptorBox on raw memory.
    new (memory) detail::AdaptorBox{made};
    luaL_setmetatable(L, detail::kAdaptorBoxMetatable);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    return made;
}

std::string ScriptDomain::StackTrace() const
{
    // With no script running there is no stack to describe, and the result is empty.
    if (m_state->current == nullptr) {
        return {};
    }
    return CallFrame(m_state->current).StackTrace();
}

} // namespace script
