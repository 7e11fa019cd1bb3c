#pragma once
// What a script domain keeps beside its Lua state: the script types, the bound native classes and their
// functions, the registrations (redirections, delegate makers, adaptors, value binders) and the thread that
// is running a bound call. Lives in a shared_ptr owned by the domain; handles hold weak pointers to it, so
// they read empty once the domain closes. The Lua state's extra space points back at it.

#include "platform/script/CallFrame.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

struct lua_State;

namespace script {

class ScriptDomain;
class ScriptType;
class ScriptCallback;
class CrossBindingAdaptor;

namespace detail {

struct BoundClass;
struct BoundFunction;

// Fills *out (a D) with a delegate that calls the script callback.
using DelegateMaker = std::function<void(const ScriptCallback& callback, void* out)>;

struct DomainState
{
    lua_State* L = nullptr;
    // The thread of the bound call now running (a coroutine may be), so that callbacks made meanwhile run
    // on it; the main thread otherwise.
    lua_State* current = nullptr;
    ScriptDomain* domain = nullptr;
    std::weak_ptr<DomainState> self;

    // Registry references: class table -> its ScriptType; script instance -> its counterpart (weak keys);
    // engine instance id -> its userdata (weak values); module name -> compiled chunk; module name -> result.
    int classes = -2;
    int counterparts = -2;
    int objects = -2;
    int modules = -2;
    int loaded = -2;
    // Per value type (Vector2, Vector3, Quaternion): the table of its computed properties.
    int valueGetters[3] = {-2, -2, -2};
    // function(cls) giving cls.new.
    int newMaker = -2;
    // The bound class every engine object falls back to when nothing closer is bound.
    BoundClass* objectFallback = nullptr;

    std::vector<std::unique_ptr<ScriptType>> types;
    std::map<std::string, ScriptType*, std::less<>> typesByName;

    std::deque<BoundClass> boundClasses;
    std::unordered_map<std::type_index, BoundClass*> boundByType;
    std::map<std::string, BoundClass*, std::less<>> boundByName;
    std::deque<BoundFunction> functions;
    // "Type.Method" -> implementation waiting for the method to be bound.
    std::map<std::string, NativeFunction, std::less<>> redirections;

    std::unordered_map<std::type_index, DelegateMaker> delegates;
    std::map<std::string, std::shared_ptr<CrossBindingAdaptor>, std::less<>> adaptors;
    std::unordered_map<std::type_index, std::string> typeNames;
    // List type -> "list of <element>", for argument errors.
    std::unordered_map<std::type_index, std::string> listNames;

    // The thread to use for work outside Lua's own calls: the running one.
    lua_State* Running() const noexcept { return current != nullptr ? current : L; }
    // The bound class userdata of that C++ type are made with; null when none.
    BoundClass* FindBound(std::type_index type) const;
    // The bound full name of type, else its demangled C++ name; stable for the domain's life.
    const char* TypeName(std::type_index type);
};

// The state of the domain that owns L (any of its threads).
DomainState& StateOf(lua_State* L) noexcept;

} // namespace detail
} // namespace script
