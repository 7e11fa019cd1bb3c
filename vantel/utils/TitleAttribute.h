#pragma once

#include "vantel/utils/Attribute.h"

#include <string>

namespace QX::Vantel::Utils {

// The display title of a type, as tools and inspectors show it.
class TitleAttribute : public Attribute
{
public:
    explicit TitleAttribute(std::string title) : Title(std::move(title)) {}

    std::string Title;
};

} // namespace QX::Vantel::Utils
