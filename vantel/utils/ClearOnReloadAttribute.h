#pragma once

#include "vantel/utils/Attribute.h"

#include <any>
#include <concepts>
#include <type_traits>

// Marks a static member to be reset when the program's code reloads: to valueToAssign when given, to a new
// instance of its type when assignNewTypeInstance, otherwise to its default.
class ClearOnReloadAttribute : public QX::Vantel::Utils::Attribute
{
public:
    ClearOnReloadAttribute() = default;
    // Any value but a bool, which selects the other form.
    template <class V>
    requires(!std::same_as<std::remove_cvref_t<V>, bool>) explicit ClearOnReloadAttribute(V value)
        : valueToAssign(std::move(value))
    {
    }
    explicit ClearOnReloadAttribute(bool assignNewTypeInstance) : assignNewTypeInstance(assignNewTypeInstance) {}

    // Empty unless given.
    std::any valueToAssign;
    bool assignNewTypeInstance = false;
};
