#pragma once

#include <string>
#include <typeindex>

namespace QX::Vantel {

// Names of C++ types as the framework shows them: the type registry's full name ("BingoGame.InGamePanelObj")
// when the type is registered, otherwise its C++ name with "." between namespaces.
class TypeNames
{
public:
    TypeNames() = delete;

    static std::string FullNameOf(std::type_index type);
    // The full name without its namespace.
    static std::string ShortNameOf(std::type_index type);
};

} // namespace QX::Vantel
