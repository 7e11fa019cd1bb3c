#pragma once

#include "vantel/utils/Attribute.h"

#include <string>

// The tooltip text tools show for a module's member.
class ModuleMemberTooltipAttribute : public QX::Vantel::Utils::Attribute
{
public:
    explicit ModuleMemberTooltipAttribute(std::string summary) : summary(std::move(summary)) {}

    std::string summary;
};
