#pragma once

#include "vantel/utils/Attribute.h"

#include <string>
#include <utility>

namespace QX::Vantel {

// Marks a method as a command of the debugger's command line (see ConsoleCmdRegistry, which holds the
// marked methods).
class ConsoleCmd : public Utils::Attribute
{
public:
    ConsoleCmd() = default;
    explicit ConsoleCmd(std::string description) : description(std::move(description)) {}

    std::string description;
};

} // namespace QX::Vantel
