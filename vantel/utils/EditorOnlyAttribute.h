#pragma once

#include "vantel/utils/Attribute.h"

// Marks a member that only tools use.
class EditorOnlyAttribute : public QX::Vantel::Utils::Attribute
{
};
