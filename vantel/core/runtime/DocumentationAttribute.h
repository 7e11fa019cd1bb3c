#pragma once

#include "vantel/utils/Attribute.h"

#include <string>

namespace QX::Vantel::Runtime {

// Documentation notes on a type; nothing reads it at run time.
class DocumentationAttribute : public Utils::Attribute
{
public:
    std::string ExtraParam;
};

} // namespace QX::Vantel::Runtime
