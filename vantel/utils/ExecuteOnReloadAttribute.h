#pragma once

#include "vantel/utils/Attribute.h"

// Marks a static method to run when the program's code reloads.
class ExecuteOnReloadAttribute : public QX::Vantel::Utils::Attribute
{
};
