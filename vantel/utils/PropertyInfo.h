#pragma once

#include "platform/engine/FieldValue.h"

#include <functional>
#include <string>

namespace QX::Vantel::Utils {

// A readable (and, with a setter, writable) value of an instance, reached through member functions.
struct PropertyInfo
{
    std::string name;
    engine::FieldKind kind = engine::FieldKind::Int;
    // Take an instance as a pointer to the declaring type. set is empty for a read-only property.
    std::function<engine::FieldValue(const void*)> get;
    std::function<void(void*, const engine::FieldValue&)> set;
};

} // namespace QX::Vantel::Utils
