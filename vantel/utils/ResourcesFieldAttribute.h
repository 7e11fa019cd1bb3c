#pragma once

#include "vantel/utils/Attribute.h"

// Marks a field whose value is a built-in asset.
class ResourcesFieldAttribute : public QX::Vantel::Utils::Attribute
{
};
