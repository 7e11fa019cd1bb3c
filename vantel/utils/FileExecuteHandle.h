#pragma once

#include "platform/base/Delegate.h"

#include <string>

namespace QX::Vantel::Utils {

// A callback given one file path.
using FileExecuteHandle = base::Action<const std::string&>;

} // namespace QX::Vantel::Utils
