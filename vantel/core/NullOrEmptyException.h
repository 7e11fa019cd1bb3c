#pragma once

#include "vantel/core/RuntimeException.h"

#include <exception>
#include <string_view>

namespace QX::Vantel {

// An argument that was null or empty: RuntimeException's prefix, then
// " - [A value was null or empty] - <nameOfArgument> was null or empty.".
class NullOrEmptyException : public RuntimeException
{
public:
    explicit NullOrEmptyException(std::string_view nameOfArgument);
    NullOrEmptyException(std::string_view nameOfArgument, std::exception_ptr inner);
};

} // namespace QX::Vantel
