#pragma once

#include "platform/engine/TypeInfo.h"
#include "vantel/utils/Attribute.h"

#include <string>

// Marks a type with the icon tools show for it: an icon name, or the type whose icon it borrows.
class CustomIconAttribute : public QX::Vantel::Utils::Attribute
{
public:
    explicit CustomIconAttribute(std::string icon) : Icon(std::move(icon)) {}
    explicit CustomIconAttribute(const engine::TypeInfo* iconRefType) : IconRefType(iconRefType) {}

    std::string Icon;
    // Null unless given.
    const engine::TypeInfo* IconRefType = nullptr;
};
