#pragma once

#include "vantel/utils/Attribute.h"

#include <string>
#include <utility>

namespace QX::Vantel::Runtime {

// Names the documentation module a type belongs to; nothing reads it at run time.
class Documentation_ModuleAttribute : public Utils::Attribute
{
public:
    explicit Documentation_ModuleAttribute(std::string moduleID) : ModuleID(std::move(moduleID)) {}

    std::string ModuleID;
};

} // namespace QX::Vantel::Runtime
