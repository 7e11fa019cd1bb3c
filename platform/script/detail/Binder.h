#pragma once
// The Lua side of ClassBinder, kept out of the templates so that no header needs lua.h.

#include "platform/script/CallFrame.h"

#include <string>
#include <string_view>
#include <typeindex>

namespace script::detail {

struct BoundClass;
struct DomainState;

enum class MemberKind
{
    Method,
    StaticMethod,
    Getter,
    Setter,
    StaticGetter,
    StaticSetter
};

struct Binder
{
    // The bound class of type, made (with its global table at fullName) on first use. Throws
    // InvalidOperationException when type is bound under another name or fullName names another type.
    static BoundClass& Class(DomainState& state, std::string fullName, std::type_index type, bool isObject);
    // The bound class of type under its full name in engine::TypeRegistry::Main(), made on first use; it
    // inherits the members of the nearest registered ancestor that is bound already. Throws
    // InvalidOperationException when type is not registered.
    static BoundClass& Registered(DomainState& state, std::type_index type, bool isObject);
    // Makes the class inherit the members of the bound class of base. Throws InvalidOperationException when
    // base is not bound.
    static void SetBase(DomainState& state, BoundClass& bound, std::type_index base);
    // Installs function under name, replacing an earlier one of the same kind; a method with a redirection
    // gets the redirection instead.
    static void Add(DomainState& state, BoundClass& bound, MemberKind kind, const std::string& name,
                    NativeFunction function);
    // Replaces the method typeName.methodName, now or when it is bound.
    static void Redirect(DomainState& state, std::string_view typeName, std::string_view methodName,
                         NativeFunction function);
};

} // namespace script::detail
