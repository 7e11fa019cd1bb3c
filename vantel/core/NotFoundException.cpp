/*
 * Builds the exception for something missing, storing the failure that caused it apart from the
 * message text.
 */
#include "vantel/core/NotFoundException.h"

#include <utility>

namespace QX::Vantel {

NotFoundException::NotFoundException() : base::Exception("Exception of type 'QX.Vantel.NotFoundException' was thrown.")
{
}

NotFoundException::NotFoundException(std::string message) : base::Exception(std::move(message)) {}

// The inner failure's text is not copied into the message; a handler reaches it through
// InnerException().
NotFoundException::NotFoundException(std::exception_ptr inner)
    : base::Exception(std::string()), m_inner(std::move(inner))
{
}

NotFoundException::NotFoundException(std::string message, std::exception_ptr inner)
    : base::Exception(std::move(message)), m_inner(std::move(inner))
{
}

} // namespace QX::Vantel
