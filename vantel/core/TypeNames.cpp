/*
 * Turns a runtime type into a dotted name, asking the type registry first and falling back to the
 * demangled C++ name; the short name is cut from that result.
 */
#include "vantel/core/TypeNames.h"

#include "platform/engine/TypeRegistry.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace QX::Vantel {

std::string TypeNames::FullNameOf(std::type_index type)
{
    if (const engine::TypeInfo* info = engine::TypeRegistry::Main().Find(type)) {
        return info->fullName();
    }
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // raw type.name() is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // QX::Vantel::SObject becomes QX.Vantel.SObject.
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) {
        name.replace(at, 2, ".");
    }
    return name;
}

std::string TypeNames::ShortNameOf(std::type_index type)
{
    std::string name = FullNameOf(type);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

} // namespace QX::Vantel
