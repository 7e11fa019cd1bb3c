/*
 * Puts the fixed prefix before every message and keeps the inner failure, if given, beside it.
 */
#include "vantel/core/RuntimeException.h"

#include <utility>

namespace QX::Vantel {

RuntimeException::RuntimeException(std::string_view message) : base::Exception(Format(Prefix, message)) {}

RuntimeException::RuntimeException(std::string_view message, std::exception_ptr inner)
    : base::Exception(Format(Prefix, message)), m_inner(std::move(inner))
{
}

// Static, so it can run while the base is still being built.
std::string RuntimeException::Format(std::string_view prefix, std::string_view message)
{
    std::string text(prefix);
    text.append(message);
    return text;
}

} // namespace QX::Vantel
