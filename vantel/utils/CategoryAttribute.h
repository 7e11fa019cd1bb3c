#pragma once

#include "vantel/utils/Attribute.h"

#include <string>

namespace QX::Vantel::Utils {

// The category a type is listed under.
class CategoryAttribute : public Attribute
{
public:
    explicit CategoryAttribute(std::string category) : Category(std::move(category)) {}

    std::string Category;
};

} // namespace QX::Vantel::Utils
