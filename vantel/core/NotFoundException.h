#pragma once

#include "platform/base/Exceptions.h"

#include <exception>
#include <string>

namespace QX::Vantel {

// Something named (a window, an asset, an item) is missing.
class NotFoundException : public base::Exception
{
public:
    // The run time's default text for the type.
    NotFoundException();
    explicit NotFoundException(std::string message);
    // An empty message.
    explicit NotFoundException(std::exception_ptr inner);
    NotFoundException(std::string message, std::exception_ptr inner);

    // The failure that led to this one, or null.
    const std::exception_ptr& InnerException() const noexcept { return m_inner; }

private:
    std::exception_ptr m_inner;
};

} // namespace QX::Vantel
