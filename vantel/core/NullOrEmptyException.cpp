/*
 * Turns an argument name into a full sentence and passes it to RuntimeException, which puts its
 * own prefix in front.
 */
#include "vantel/core/NullOrEmptyException.h"

#include <string>
#include <utility>

namespace QX::Vantel {

namespace {

std::string Describe(std::string_view nameOfArgument)
{
    std::string text(" - [A value was null or empty] - ");
    // The name goes in unchecked: "path" ends the text with "- path was null or empty.".
    text.append(nameOfArgument).append(" was null or empty.");
    return text;
}

} // namespace

NullOrEmptyException::NullOrEmptyException(std::string_view nameOfArgument) : RuntimeException(Describe(nameOfArgument))
{
}

NullOrEmptyException::NullOrEmptyException(std::string_view nameOfArgument, std::exception_ptr inner)
    : RuntimeException(Describe(nameOfArgument), std::move(inner))
{
}

} // namespace QX::Vantel
