/*
 * Checks the message texts and the inner failures of the framework's exception types. Messages are
 * compared whole, and the shared prefix is also checked at both ends.
 */
#include "vantel/core/NotFoundException.h"
#include "vantel/core/NullOrEmptyException.h"
#include "vantel/core/RuntimeException.h"

#include <exception>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace QX::Vantel {
namespace {

// An exception built from an inner failure alone has an empty message, not the default text. The
// null-or-empty message is the prefix followed by its own text; as the prefix ends in a space and
// that text begins with one, two spaces meet there.
TEST(FrameworkExceptionsTest, Messages_CarryTheFixedTexts)
{
    const std::exception_ptr inner = std::make_exception_ptr(std::runtime_error("disk"));
    struct Case
    {
        const char* name;
        std::string message;
        std::string expected;
    };
    const Case cases[] = {
        {"not found, plain", NotFoundException().Message(),
         "Exception of type 'QX.Vantel.NotFoundException' was thrown."},
        {"not found, message", NotFoundException("Not found the toast window named \"Toast\".").Message(),
         "Not found the toast window named \"Toast\"."},
        {"not found, inner only", NotFoundException(inner).Message(), ""},
        {"runtime", RuntimeException("broken").Message(), std::string(RuntimeException::Prefix) + "broken"},
        {"null or empty", NullOrEmptyException("path").Message(),
         std::string(RuntimeException::Prefix) + " - [A value was null or empty] - path was null or empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.message, c.expected);
    }
    EXPECT_TRUE(std::string(RuntimeException::Prefix).starts_with("["));
    EXPECT_TRUE(std::string(RuntimeException::Prefix).ends_with("] - [RuntimeUtilityException] "));
}

// Catching by the base type proves the inheritance: otherwise the exception would escape the `try`
// and fail the test. Two `exception_ptr` are equal when they refer to the same exception object,
// so the inner failure must be passed on, not rebuilt.
TEST(FrameworkExceptionsTest, InnerFailure_IsKeptAndNullOrEmptyIsARuntimeException)
{
    const std::exception_ptr inner = std::make_exception_ptr(std::runtime_error("disk"));
    try {
        throw NullOrEmptyException("directoryPath", inner);
    } catch (const RuntimeException& failure) {
        EXPECT_EQ(failure.InnerException(), inner);
        EXPECT_TRUE(std::string(failure.what()).ends_with("directoryPath was null or empty."));
    }
    EXPECT_EQ(NotFoundException("missing", inner).InnerException(), inner);
}

} // namespace
} // namespace QX::Vantel
