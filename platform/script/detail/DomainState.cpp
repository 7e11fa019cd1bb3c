/*
 * Resolves C++ types to their bound classes and readable names, and finds the domain state from a
 * Lua thread.
 */
#include "platform/script/detail/DomainState.h"

#include "platform/script/detail/BoundClass.h"

#include <cstdlib>
#include <cxxabi.h>
#include <lua5.4/lua.hpp>
#include <memory>

namespace script::detail {

BoundClass* DomainState::FindBound(std::type_index type) const
{
    auto it = boundByType.find(type);
    return it == boundByType.end() ? nullptr : it->second;
}

const char* DomainState::TypeName(std::type_index type)
{
    if (const BoundClass* bound = FindBound(type)) {
        return bound->fullName.c_str();
    }
    auto it = typeNames.find(type);
    if (it == typeNames.end()) {
        int status = 0;
        // __cxa_demangle allocates with malloc, hence std::free. The map keeps the text so that
        // the returned pointer outlives this call.
        std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
        it = typeNames.emplace(type, status == 0 && demangled ? demangled.get() : type.name()).first;
    }
    return it->second.c_str();
}

DomainState& StateOf(lua_State* L) noexcept
{
    // Lua copies the main thread's extra space into each new thread, so coroutines find the same
    // state.
    return **static_cast<DomainState**>(lua_getextraspace(L));
}

} // namespace script::detail
